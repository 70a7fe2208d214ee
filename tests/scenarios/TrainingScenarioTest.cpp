// The practice court as `qitian --headless --scene training` runs it: B makes DaSheng slash, the
// fighter parries it with the flourish and the panel counts the parry; nobody falls, and the
// court goes on. F3 outlines the areas, and the buttons call the techniques too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "bosses/DaShengCanQu.h"
#include "content/AreaOutlines.h"
#include "content/TrainingScene.h"
#include "content/TrainingTally.h"
#include "enemy/TrainingMode.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "player/Attack.h"
#include "scenarios/LiveBattle.h"
#include "scenarios/LiveMenu.h"

namespace {

class TrainingScenarioTest : public ::testing::Test {
  protected:
    live::LiveBattle court{"xingzhe", 5, false, "training",
                           [](app::Options& o, const std::filesystem::path&) {
                               o.battle.reset();
                               o.difficulty.reset();
                               o.scene = "training";
                               o.layout = "keyboard";
                           }};
    DaShengCanQu* dasheng = nullptr;

    // The court loaded, DaSheng standing in training mode, the countdown over.
    void Enter() {
        ASSERT_TRUE(court.started);
        ASSERT_TRUE(court.StepUntil(
            [&] {
                platform::Object* boss = court.world().FindWithTag("Enemy");
                dasheng = boss != nullptr ? boss->GetComponent<DaShengCanQu>() : nullptr;
                return dasheng != nullptr && dasheng->trainingMode;
            },
            10.0));
        court.StepSeconds(5.0);
    }
    std::string BossState() {
        return std::string(dasheng->GetComponent<platform::Animator>()->GetCurrentState().name);
    }
    float Gap() {
        return dasheng->transform().position().x -
               court.world().FindWithTag("Player")->transform.position().x;
    }
    template <class T>
    T* FindInWorld(const char* objectName) {
        platform::Object* o = court.world().FindByName(objectName);
        return o != nullptr ? live::FindIn<T>(*o) : nullptr;
    }
};

TEST_F(TrainingScenarioTest, BMakesDaShengSlashAParryIsCountedAndNobodyFalls) {
    Enter();
    ASSERT_NE(dasheng, nullptr);
    auto* input = court.world().GetSystem<platform::InputSystem>();
    // Walk up to it: it never decides, so it waits where it stands.
    input->Press("<Keyboard>/d");
    ASSERT_TRUE(court.StepUntil([&] { return Gap() < 24.0f; }, 10.0));
    input->Release("<Keyboard>/d");
    court.Step(20);
    EXPECT_EQ(BossState(), "idle") << "in training it does not attack by itself";

    TrainingTally* tally = FindInWorld<TrainingTally>("TrainingPanel");
    ASSERT_NE(tally, nullptr);
    const int parriesBefore = court.counts().parryCount;
    // The flourish (a held key) spinning before the slash starts, and held through its blow.
    input->Press("<Keyboard>/h");
    court.StepSeconds(0.6);
    court.Tap("<Keyboard>/b", 2);
    EXPECT_EQ(BossState(), "slash");
    EXPECT_TRUE(dasheng->isHeavyAttack);
    ASSERT_TRUE(court.StepUntil([&] { return court.counts().parryCount > parriesBefore; }, 2.0))
        << "the slash was not parried";
    input->Release("<Keyboard>/h");
    EXPECT_NE(tally->parryText->text.find("格挡  " + std::to_string(court.counts().parryCount)),
              std::string::npos)
        << tally->parryText->text;

    court.StepSeconds(4.0);
    EXPECT_GT(court.playerData()->currentHealth, 0.0f);
    EXPECT_GT(court.bossData()->currentHealth, 0.0f);
    EXPECT_EQ(BossState(), "idle") << "the slash has ended and it waits again";
}

TEST_F(TrainingScenarioTest, F3OutlinesTheAreasAndTheButtonsCallTheTechniques) {
    Enter();
    ASSERT_NE(dasheng, nullptr);
    AreaOutlines* outlines = FindInWorld<AreaOutlines>("AreaOutlines");
    ASSERT_NE(outlines, nullptr);
    EXPECT_GT(outlines->areas().size(), 48u) << "DaSheng's hit areas and the fighter's areas";
    court.Tap("<Keyboard>/f3", 2);
    EXPECT_TRUE(outlines->shown);

    platform::Object* buttons = court.world().FindByName("TrainingBtn");
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(buttons->activeInHierarchy()) << "TrainingMode shows its buttons";
    const std::pair<const char*, const char*> presses[] = {{"standTrain", "stand"}, {"jabTrain", "jab"}};
    for (const auto& [button, state] : presses) {
        SCOPED_TRACE(button);
        platform::Button* b = nullptr;
        for (platform::Object* child : buttons->children())
            if (child->name == button) b = child->GetComponent<platform::Button>();
        ASSERT_NE(b, nullptr);
        court.Click(*b);
        EXPECT_EQ(BossState(), state);
        // While the blow's hit area is out, the outline draws it.
        int most = 0;
        ASSERT_TRUE(court.StepUntil(
            [&] {
                most = std::max(most, outlines->drawn());
                return BossState() == "idle";
            },
            3.0));
        EXPECT_GE(most, 1);
    }
    court.Tap("<Keyboard>/f3", 2);
    EXPECT_FALSE(outlines->shown);
    EXPECT_EQ(outlines->drawn(), 0);
}

// A fall plays out, then the court starts again with both fighters whole; the counts go on.
TEST_F(TrainingScenarioTest, AFallRestartsTheCourt) {
    Enter();
    ASSERT_NE(dasheng, nullptr);
    platform::Object* before = &dasheng->object();
    // A blow from the fighter's side that takes all DaSheng has left.
    Attack& blow = court.world().CreateObject("lethalBlow").AddComponent<Attack>();
    blow.Damage = 100000;
    court.bossData()->invulnerable = false;
    court.bossData()->TakeDamage(blow);
    EXPECT_EQ(court.bossData()->currentHealth, 0.0f);
    EXPECT_TRUE(court.StepUntil(
        [&] {
            platform::Object* boss = court.world().FindWithTag("Enemy");
            return boss != nullptr && boss != before && boss->GetComponent<DaShengCanQu>() != nullptr;
        },
        12.0))
        << "the court did not start again";
    court.StepSeconds(1.0);
    EXPECT_EQ(court.bossData()->currentHealth, court.bossData()->maxHealth);
    EXPECT_GT(court.playerData()->currentHealth, 0.0f);
}

}  // namespace

namespace {

// From the menu: 训练 opens the court; the pause panel's 返回菜单 goes back to the menu it came from.
TEST(TrainingRoadTest, TheMenusTrainingOpensTheCourtAndLeavingItGoesBackToTheMenu) {
    live::LiveBattle run("xingzhe", 1, false, "training-road", live::StartInMenu());
    ASSERT_TRUE(run.started);
    const auto menuShown = [&] {
        return live::FindShown(run, "start", "TitleMenu") != nullptr &&
               run.world().FindScene(content::kTrainingScene) == nullptr;
    };
    ASSERT_TRUE(run.StepUntil(menuShown, 3.0));
    live::MousePress(run, "train", "TitleMenu");
    ASSERT_TRUE(run.StepUntil(
        [&] {
            platform::Object* boss = run.world().FindWithTag("Enemy");
            const auto* dasheng = boss != nullptr ? boss->GetComponent<DaShengCanQu>() : nullptr;
            return dasheng != nullptr && dasheng->trainingMode;
        },
        10.0))
        << "the court with DaSheng in training mode";
    EXPECT_NE(run.world().FindScene(content::kTrainingScene), nullptr);
    run.StepSeconds(4.0);
    live::MousePress(run, "settingsButton");
    ASSERT_TRUE(run.StepUntil([&] { return live::FindShown(run, "quit", "PausePanel") != nullptr; }, 2.0));
    run.StepSeconds(0.5);
    live::MousePress(run, "quit", "PausePanel");
    EXPECT_TRUE(run.StepUntil(menuShown, 10.0)) << "the menu again";
}

}  // namespace
