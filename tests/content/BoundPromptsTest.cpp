// The lesson's lines and the guide's slot keys name the controls the player has bound, on the
// device each line is for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/BattlePanels.h"
#include "content/GuideSteps.h"
#include "platform/core/Log.h"
#include "platform/core/SettingsStore.h"
#include "shell/PlayerBindings.h"

namespace content {
namespace {

class BoundPromptsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(dir);
        store.Open(dir);
    }
    void TearDown() override {
        store.Close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("qitian-prompts-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::SettingsStore& store = platform::SettingsStore::Instance();
    platform::LogCapture lines;
};

TEST_F(BoundPromptsTest, LessonLinesNameTheBoundControlsOfTheirDevice) {
    struct Case {
        GuideStep step;
        GuideDevice device;
        const char* before;  // with the game's own bindings
        const char* after;   // with Jump on K, the flourish on F and the first spell on the left shoulder
    };
    const Case cases[] = {
        {GuideStep::Jump, GuideDevice::Keyboard, "按 W 跳起", "按 K 跳起"},
        {GuideStep::Jump, GuideDevice::Gamepad, "按 南键 A 跳起", "按 南键 A 跳起"},
        {GuideStep::Jump, GuideDevice::Touch, "点「跳」跳起", "点「跳」跳起"},
        {GuideStep::MoveAndRun, GuideDevice::Keyboard, "A / D 走动，按住 Shift 奔跑",
         "A / D 走动，按住 Shift 奔跑"},
        {GuideStep::FlourishParry, GuideDevice::Gamepad, "手柄不能舞棍花（键盘按住 H）：按 Select 跳过此步",
         "手柄不能舞棍花（键盘按住 F）：按 Select 跳过此步"},
        {GuideStep::Immobilize, GuideDevice::Gamepad, "按 右扳机 RT + 西键 X：定身术",
         "按 右扳机 RT + 左肩键 LB：定身术"},
        {GuideStep::Finished, GuideDevice::Keyboard, "按 Enter 开始首战：广智", "按 Enter 开始首战：广智"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(GuideLine(c.step, c.device), c.before);
    }
    Rebind(FindRebindRow("Jump"), BindingDevice::Keyboard, "<Keyboard>/k");
    Rebind(FindRebindRow("Flower"), BindingDevice::Keyboard, "<Keyboard>/f");
    Rebind(FindRebindRow("Fashu1"), BindingDevice::Gamepad, "<Gamepad>/leftShoulder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        EXPECT_EQ(GuideLine(c.step, c.device), c.after);
    }
}

TEST_F(BoundPromptsTest, TheGuideNamesTheSlotKeysAsBound) {
    EXPECT_EQ(GuideSlotKeys(true), "1 – 9、0");
    EXPECT_EQ(GuideSlotKeys(false), "1 – 8");
    // The first two slots swapped, the tenth on Q.
    Rebind(FindRebindRow("One"), BindingDevice::Keyboard, "<Keyboard>/2");
    Rebind(FindRebindRow("Ten"), BindingDevice::Keyboard, "<Keyboard>/q");
    EXPECT_EQ(GuideSlotKeys(true), "2 1 3 4 5 6 7 8 9 Q");
    EXPECT_EQ(GuideSlotKeys(false), "2 1 3 4 5 6 7 8");
}

}  // namespace
}  // namespace content
