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

// 设置 → 操作 from the title menu, with the mouse.
void OpenControlsPage(LiveBattle& run) {
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return FindShown(run, "settings", "TitleMenu") != nullptr; }, 3.0));
    MousePress(run, "settings", "TitleMenu");
    run.StepSeconds(0.5);
    MousePress(run, "tab2", "SettingPanel");
}

TEST(RebindingRoadTest, EvadeTakesJInTheMenuSwappingWithTheAttackAndJEvadesInTheBattle) {
    LiveBattle run("xingzhe", 1, false, "rebind-road", live::StartInMenu());
    OpenControlsPage(run);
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

TEST(RebindingRoadTest, APadCellTakesAPadButtonAndAFixedKeyIsRefusedWhileTheCellWaits) {
    LiveBattle run("xingzhe", 1, false, "rebind-pad", live::StartInMenu());
    OpenControlsPage(run);

    // 跳跃 on the pad takes the west button, which 普通攻击 gives up for the south one; the spell on
    // the trigger with west is left as it is.
    ASSERT_EQ(CellText(run, "pad3"), "南键 A");
    MousePress(run, "pad3", "RebindPage");
    Tap(run, "<Keyboard>/k");
    EXPECT_EQ(CellText(run, "pad3"), "按下…") << "a pad cell waits for a pad button";
    Tap(run, "<Gamepad>/buttonWest");
    EXPECT_EQ(CellText(run, "pad3"), "西键 X");
    EXPECT_EQ(CellText(run, "pad6"), "南键 A");
    EXPECT_EQ(CellText(run, "pad8"), "右扳机 RT + 西键 X");

    // B belongs to the practice court: refused, said why, and the cell still waits until Escape.
    MousePress(run, "key3", "RebindPage");
    Tap(run, "<Keyboard>/b");
    EXPECT_NE(Status(run).find("固定"), std::string::npos) << Status(run);
    EXPECT_EQ(CellText(run, "key3"), "按下…");
    Tap(run, "<Keyboard>/escape");
    EXPECT_EQ(CellText(run, "key3"), "W");

    // 恢复默认 puts everything back and forgets the stored choice.
    MousePress(run, "resetBindings", "SettingPanel");
    EXPECT_EQ(CellText(run, "pad3"), "南键 A");
    EXPECT_EQ(CellText(run, "pad6"), "西键 X");
    EXPECT_FALSE(platform::SettingsStore::Instance().HasKey("BindingOverrides"));
}

}  // namespace
