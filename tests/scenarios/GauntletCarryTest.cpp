// A 连战 in-process, through the real scenes and loader: what the fighter takes from one fight into
// the next, the next boss's name between them, and the run's clock on the HUD going on.
#include <gtest/gtest.h>

#include <fstream>

#include "bosses/DaShengCanQu.h"
#include "platform/ui/Text.h"
#include "player/Attack.h"
#include "presentation/PlayerStatBar.h"
#include "scenarios/LiveBattle.h"
#include "shell/GauntletRun.h"

namespace {

template <class T>
T* FindInScene(live::LiveBattle& battle, const char* sceneName) {
    platform::Scene* scene = battle.world().FindScene(sceneName);
    if (scene == nullptr) return nullptr;
    for (platform::Object* root : scene->roots()) {
        if (T* t = live::FindIn<T>(*root)) return t;
    }
    return nullptr;
}

void Fell(live::LiveBattle& battle, Data& fighter) {
    Attack& blow = battle.world().CreateObject("lethalBlow").AddComponent<Attack>();
    blow.Damage = 100000;
    fighter.invulnerable = false;
    fighter.TakeDamage(blow);
}

TEST(GauntletCarryTest, TheNextFightOpensWithTheHealthLeftAGourdOneFullerAndTheRunsClock) {
    live::LiveBattle battle("xingzhe", 1, false, "gauntlet-carry",
                            [](app::Options& o, const live::fs::path& dir) {
                                o.battle = "gauntlet";
                                // GuangZhi first, then DaSheng.
                                std::ofstream(dir / "settings.json") << R"({"gauntlet_order": "312"})";
                            });
    ASSERT_TRUE(battle.started);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 10.0));
    battle.StepSeconds(3.0);
    // The fighter has taken blows and drunk three times.
    PlayerStatBar* bar = FindInScene<PlayerStatBar>(battle, "GuangZhi");
    ASSERT_NE(bar, nullptr);
    bar->currentDrinkCount = 2;
    battle.playerData()->currentHealth = 123.0f;
    Fell(battle, *battle.bossData());
    battle.Step();
    const float firstFight = TimeManager::Instance()->_finalTime;
    EXPECT_GE(firstFight, 2.99f);
    EXPECT_FALSE(TimeManager::Instance()->_isTimerRunning);

    // The victory, then the next boss's name, then its arena.
    platform::Object* transition = nullptr;
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            transition = battle.world().FindByName("GauntletTransition");
            return transition != nullptr && transition->activeSelf();
        },
        8.0));
    EXPECT_GT(battle.now(), 5.0) << "after the victory characters";
    std::string shown;
    for (platform::Text* t : transition->GetComponentsInChildren<platform::Text>(false))
        shown += t->text + "|";
    EXPECT_NE(shown.find("第二战"), std::string::npos) << shown;
    EXPECT_NE(shown.find("大圣残躯"), std::string::npos) << shown;

    ASSERT_TRUE(battle.StepUntil(
        [&] {
            platform::Object* boss = battle.world().FindWithTag("Enemy");
            return boss != nullptr && boss->GetComponent<DaShengCanQu>() != nullptr && battle.Fighting();
        },
        15.0))
        << "the second fight did not begin";
    EXPECT_EQ(battle.playerData()->currentHealth, 123.0f);
    PlayerStatBar* nextBar = FindInScene<PlayerStatBar>(battle, "DaSheng");
    ASSERT_NE(nextBar, nullptr);
    EXPECT_EQ(nextBar->currentDrinkCount, 3) << "two left, and one back for the win";
    EXPECT_FALSE(battle.player()->isDrinkEmpty);
    EXPECT_EQ(GauntletRun::Get().fightIndex(), 1);
    // The HUD's timer goes on from the first fight's time, not from zero.
    battle.StepSeconds(1.0);
    const TimeManager* timer = TimeManager::Instance();
    EXPECT_GE(battle.now() - timer->_timerStart, firstFight + 1.0 - 1e-3);

    // A defeat here ends the run after two fights, the second one lost.
    Fell(battle, *battle.playerData());
    battle.Step();
    EXPECT_FALSE(GauntletRun::Get().active());
    const GauntletResult& run = GauntletRun::Get().result();
    ASSERT_EQ(run.reached(), 2);
    EXPECT_TRUE(run.fights[0].won);
    EXPECT_FALSE(run.fights[1].won);
    EXPECT_FLOAT_EQ(run.fights[0].split, firstFight);
    EXPECT_NEAR(run.fights[0].split + run.fights[1].split, run.total, 1e-3);
}

}  // namespace
