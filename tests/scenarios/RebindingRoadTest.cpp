// A key rebound in 设置 → 操作 with the mouse and the keyboard, then used in the battle the menu
// starts: the new key plays the action, and the action it was taken from has the old key.
#include <gtest/gtest.h>

#include <string>

#include "LiveBattle.h"
#include "LiveMenu.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Text.h"
#include "player/Character.h"

namespace {

using live::FindShown;
using live::LiveBattle;
using live::MousePress;

std::string CellText(LiveBattle& run, const char* cell) {
    platform::Object* o = FindShown(run, cell, "RebindPage");
    platform::Object* label = o != nullptr ? o->FindChild("label") : nullptr;
    auto* text = label != nullptr ? label->GetComponent<platform::Text>() : nullptr;
    return text != nullptr ? text->text : "(no cell " + std::string(cell) + ")";
}

std::string Status(LiveBattle& run) {
    platform::Object* o = FindShown(run, "status", "RebindPage");
    auto* text = o != nullptr ? o->GetComponent<platform::Text>() : nullptr;
    return text != nullptr ? text->text : "";
}

void Tap(LiveBattle& run, const char* path) {
    auto* input = run.world().GetSystem<platform::InputSystem>();
    input->Press(path);
    run.Step(3);
    input->Release(path);
    run.Step(3);
}

TEST(RebindingRoadTest, EvadeTakesJInTheMenuSwappingWithTheAttackAndJEvadesInTheBattle) {
    LiveBattle run("xingzhe", 1, false, "rebind-road", live::StartInMenu());
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return FindShown(run, "settings", "TitleMenu") != nullptr; }, 3.0));
    MousePress(run, "settings", "TitleMenu");
    run.StepSeconds(0.5);
    MousePress(run, "tab2", "SettingPanel");
    ASSERT_EQ(CellText(run, "key4"), "空格") << "闪避 on the keyboard";
    ASSERT_EQ(CellText(run, "key6"), "J") << "普通攻击 on the keyboard";

    // Escape gives up waiting and leaves everything as it was, the panel still open.
    MousePress(run, "key4", "RebindPage");
    EXPECT_EQ(CellText(run, "key4"), "按下…");
    Tap(run, "<Keyboard>/escape");
    EXPECT_EQ(CellText(run, "key4"), "空格");
    ASSERT_NE(FindShown(run, "close", "SettingPanel"), nullptr);

    // Chosen again, then J: the two actions swap keys, and the line says so.
    MousePress(run, "key4", "RebindPage");
    Tap(run, "<Keyboard>/j");
    EXPECT_EQ(CellText(run, "key4"), "J");
    EXPECT_EQ(CellText(run, "key6"), "空格");
    EXPECT_NE(Status(run).find("普通攻击"), std::string::npos) << Status(run);
    EXPECT_NE(
        platform::SettingsStore::Instance().GetString("BindingOverrides").find("Evade@Keyboard=<Keyboard>/j"),
        std::string::npos);
    MousePress(run, "close", "SettingPanel");
    run.StepSeconds(0.8);

    live::MouseIntoBattle(run, 0);
    Character* fighter = run.player();
    ASSERT_NE(fighter, nullptr);
    auto* input = run.world().GetSystem<platform::InputSystem>();
    input->Press("<Keyboard>/j");
    EXPECT_TRUE(run.StepUntil([&] { return fighter->isEvade; }, 0.3)) << "J evades now";
    input->Release("<Keyboard>/j");
    ASSERT_TRUE(run.StepUntil([&] { return !fighter->isEvade; }, 3.0));
    run.StepSeconds(0.5);
    input->Press("<Keyboard>/space");
    EXPECT_TRUE(run.StepUntil([&] { return fighter->isAttack; }, 0.3)) << "space attacks now";
    EXPECT_FALSE(fighter->isEvade);
    input->Release("<Keyboard>/space");
    run.Step(3);
}

}  // namespace
