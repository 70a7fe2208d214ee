// The 操作布局 and 画面 values as the settings store keeps them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/SettingsStore.h"
#include "shell/ControlLayout.h"
#include "shell/DisplaySettings.h"

namespace {

// The store is the process-wide singleton, so tests are kept apart only by pointing it at a folder
// of their own and emptying that folder on both sides of the test.
class SettingsKeysTest : public ::testing::Test {
  protected:
    // The folder is emptied before Open, so values left by a broken-off run cannot be loaded. The
    // layout override and the forced-off VSync flag live outside the store, so a fresh folder does
    // not clear them and they are reset by hand.
    void SetUp() override {
        std::filesystem::remove_all(dir);
        store.Open(dir);
        SetControlLayoutOverride(std::nullopt);
        SetVSyncForcedOff(false);
    }
    // The overrides are reset here as well, since they would outlast this fixture. The store is
    // closed before its folder is deleted.
    void TearDown() override {
        SetControlLayoutOverride(std::nullopt);
        SetVSyncForcedOff(false);
        store.Close();
        std::filesystem::remove_all(dir);
    }
    // The file as the next start reads it.
    std::unique_ptr<platform::SettingsStore> Reopened() {
        // A second store object is used instead of the singleton, so it shows only what has
        // reached the disk. A value still waiting in the singleton's memory would be missing here.
        auto fresh = std::make_unique<platform::SettingsStore>();
        fresh->Open(dir);
        return fresh;
    }
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("qitian-settingskeys-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::SettingsStore& store = platform::SettingsStore::Instance();
};

TEST_F(SettingsKeysTest, TheStoredLayoutIsReadWithTouchForAnythingElse) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        ControlLayout expected;
    };
    // Names match by exact case: "Keyboard" counts as unknown and gives Touch, just as an empty
    // string does.
    const Case cases[] = {{nullptr, ControlLayout::Touch},
                          {"touch", ControlLayout::Touch},
                          {"keyboard", ControlLayout::Keyboard},
                          {"Keyboard", ControlLayout::Touch},
                          {"", ControlLayout::Touch}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "(nothing)");
        // Without this a case would start with the previous case's value.
        store.DeleteAll();
        if (c.stored != nullptr) store.SetString("ControlLayout", c.stored);
        EXPECT_EQ(StoredControlLayout(), c.expected);
        EXPECT_EQ(BattleControlLayout(), c.expected);
        // Reading changes nothing in the store.
        EXPECT_EQ(store.HasKey("ControlLayout"), c.stored != nullptr);
        if (c.stored != nullptr) {
            EXPECT_EQ(store.GetString("ControlLayout"), c.stored);
        }
    }
}

TEST_F(SettingsKeysTest, ChoosingALayoutIsSavedAtOnceAndTheRunsOverrideIsNot) {
    StoreControlLayout(ControlLayout::Keyboard);
    EXPECT_EQ(Reopened()->GetString("ControlLayout"), "keyboard");
    // The override now differs from the stored value, so the next checks can tell which of the two
    // each function reads.
    SetControlLayoutOverride(ControlLayout::Touch);
    EXPECT_EQ(BattleControlLayout(), ControlLayout::Touch);
    EXPECT_EQ(StoredControlLayout(), ControlLayout::Keyboard);
    EXPECT_EQ(Reopened()->GetString("ControlLayout"), "keyboard");
    StoreControlLayout(ControlLayout::Touch);
    SetControlLayoutOverride(ControlLayout::Keyboard);
    EXPECT_EQ(BattleControlLayout(), ControlLayout::Keyboard);
    EXPECT_EQ(Reopened()->GetString("ControlLayout"), "touch");
    // Clearing the override uncovers the stored Touch again.
    SetControlLayoutOverride(std::nullopt);
    EXPECT_EQ(BattleControlLayout(), ControlLayout::Touch);
}

TEST_F(SettingsKeysTest, LayoutNamesGoBothWays) {
    for (const ControlLayout layout : {ControlLayout::Touch, ControlLayout::Keyboard})
        EXPECT_EQ(ParseControlLayout(ControlLayoutName(layout)), layout);
    // An unknown name gives no value here; falling back to Touch is left to the reading of the
    // stored setting.
    EXPECT_EQ(ParseControlLayout("mouse"), std::nullopt);
}

TEST_F(SettingsKeysTest, DisplayValuesDefaultToWindowedWithVSyncAndAreSavedAtOnce) {
    DisplaySettings first = StoredDisplaySettings();
    EXPECT_FALSE(first.fullscreen);
    EXPECT_TRUE(first.vsync);
    EXPECT_FALSE(store.HasKey("Fullscreen")) << "reading stores nothing";

    StoreFullscreen(true);
    StoreVSync(false);
    const auto disk = Reopened();
    // The default of -1 is neither 0 nor 1, so a key that was never written cannot pass for a
    // stored flag.
    EXPECT_EQ(disk->GetFloat("Fullscreen", -1.0f), 1.0f);
    EXPECT_EQ(disk->GetFloat("VSync", -1.0f), 0.0f);
    const DisplaySettings now = StoredDisplaySettings();
    EXPECT_TRUE(now.fullscreen);
    EXPECT_FALSE(now.vsync);

    // Both flags are turned round, so each has been written once as 1 and once as 0.
    StoreFullscreen(false);
    StoreVSync(true);
    EXPECT_EQ(Reopened()->GetFloat("Fullscreen", -1.0f), 0.0f);
    EXPECT_EQ(Reopened()->GetFloat("VSync", -1.0f), 1.0f);
}

TEST_F(SettingsKeysTest, WithoutAWindowTheDisplayValuesAreOnlyStored) {
    StoreFullscreen(true);
    ApplyDisplaySettings(nullptr);  // headless: nothing to put them to
    EXPECT_TRUE(StoredDisplaySettings().fullscreen);
}

}  // namespace
