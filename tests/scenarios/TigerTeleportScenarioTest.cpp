// The Tiger Vanguard's teleport in his real battle, fought by the bot: when his rock stance ends
// he vanishes and lands at 140 if the fighter stands right of the ravine's middle, else at -138,
// in one frame, and the straight punch follows from there.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "bosses/TigerPioneer.h"
#include "scenarios/LiveBattle.h"

namespace {

// One bot battle under `seed`: the teleports seen, each checked where it lands.
int TeleportsInABattle(unsigned long long seed) {
    live::LiveBattle battle("xingzhe", seed, true, "tiger-teleport-" + std::to_string(seed),
                            [](app::Options& o, const std::filesystem::path&) { o.battle = "tiger"; });
    EXPECT_TRUE(battle.started);
    if (!battle.StepUntil([&] { return battle.Fighting(); }, 15.0)) return 0;
    platform::Object* boss = battle.world().FindWithTag("Enemy");
    platform::Object* player = battle.world().FindWithTag("Player");
    TigerPioneer* tiger = boss != nullptr ? boss->GetComponent<TigerPioneer>() : nullptr;
    EXPECT_NE(tiger, nullptr);
    EXPECT_NE(player, nullptr);
    if (tiger == nullptr || player == nullptr) return 0;

    int landings = 0;
    float previousX = tiger->transform().position().x;
    float playerXBefore = 0.0f;
    tiger->onTransport.AddListener(
        tiger, [&](platform::Vec2, platform::Vec2) { playerXBefore = player->transform.position().x; });
    while (battle.Fighting() && battle.now() < 400.0) {
        battle.Step();
        const float x = tiger->transform().position().x;
        // No walk or lunge moves him more than a few units in a frame: this is the teleport.
        if (std::fabs(x - previousX) > 40.0f) {
            ++landings;
            EXPECT_EQ(tiger->transform().position(),
                      (platform::Vec2{playerXBefore > 0.0f ? 140.0f : -138.0f, 0.0f}));
            EXPECT_EQ(tiger->faceDir, player->transform.position().x > x ? 1 : -1);
        }
        previousX = x;
    }
    return landings;
}

// The seeds are tried in turn until a battle has shown a teleport (the first one does).
TEST(TigerTeleportScenarioTest, TheTeleportLandsAtTheSideTheFighterStandsOn) {
    int landings = 0;
    for (unsigned long long seed : {2ull, 1ull, 3ull, 4ull, 5ull}) {
        landings += TeleportsInABattle(seed);
        if (landings > 0 || ::testing::Test::HasFailure()) break;
    }
    EXPECT_GE(landings, 1) << "no teleport in these battles";
}

}  // namespace
