// A run started with --battle goes straight to the fight: no title card is built or drawn on the
// way, and the title comes with the menu once the player leaves the battle for it.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/TitleSplash.h"
#include "content/menu/MenuScene.h"
#include "scenarios/LiveBattle.h"
#include "shell/Channels.h"
#include "shell/EventChannels.h"

namespace {

platform::Object* TitleCard(live::LiveBattle& battle) {
    return battle.world().FindByName(content::kTitleSplashObject);
}

TEST(StartOnBattleTest, TheBattleComesFirstAndTheTitleOnlyWithTheMenu) {
    live::LiveBattle battle("xingzhe", 1, false, "start-on-battle");
    ASSERT_TRUE(battle.started);
    // From the very first frames to the fight itself, nothing but the battle is built.
    for (int frame = 0; frame < 3; ++frame) {
        battle.Step();
        EXPECT_EQ(TitleCard(battle), nullptr) << "frame " << frame + 1;
    }
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 10.0));
    EXPECT_EQ(TitleCard(battle), nullptr);

    // 返回菜单 goes through the loader's request, as every way back to the menu does.
    channels::loadRequest.Get().RaiseLoadRequestEvent(&content::MenuSceneDescriptor(), true);
    ASSERT_TRUE(
        battle.StepUntil([&] { return battle.world().FindScene(content::kMenuScene) != nullptr; }, 5.0));
    platform::Object* title = TitleCard(battle);
    ASSERT_NE(title, nullptr) << "the menu is drawn over the title card";
    EXPECT_NE(title->GetComponent<content::TitleSplash>(), nullptr);
    platform::Scene* persistent = battle.world().FindScene(content::kPersistentScene);
    EXPECT_EQ(title->scene(), persistent) << "it stays under every later scene";
    int cards = 0;
    for (platform::Object* root : persistent->roots())
        cards += root->name == content::kTitleSplashObject ? 1 : 0;
    EXPECT_EQ(cards, 1);
}

}  // namespace
