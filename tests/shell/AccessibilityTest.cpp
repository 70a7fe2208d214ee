/*
 * Checks that the accessibility settings come out of the settings store with usable values,
 * whatever the store holds. The fixture opens the shared SettingsStore on an emptied directory
 * before each test and closes it before deleting that directory. Tests write either through the
 * Store functions or straight to the store under the same keys, then read back through
 * Accessibility(), so limits are checked on both paths.
 */
#include "shell/Accessibility.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/core/SettingsStore.h"

namespace {

class AccessibilityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Files left by an interrupted run under the same name would otherwise be read as stored
        // settings.
        std::filesystem::remove_all(dir);
        store.Open(dir);
    }
    void TearDown() override {
        store.Close();
        std::filesystem::remove_all(dir);
    }
    // Process id and test name together keep tests that run at the same time out of each other's
    // files. GoogleTest has set the current test before it builds the fixture, so the name is
    // available here.
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("qitian-accessibility-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::SettingsStore& store = platform::SettingsStore::Instance();
};

TEST_F(AccessibilityTest, AFirstStartHasEverythingAtItsUsualStrength) {
    const AccessibilitySettings s = Accessibility();
    EXPECT_EQ(s.shake, 1.0f);
    EXPECT_FALSE(s.reduceFlashing);
    EXPECT_FALSE(s.highContrastBalls);
    EXPECT_EQ(s.uiScale, 1.0f);
    EXPECT_EQ(s.touchSize, 1.0f);
    EXPECT_EQ(s.touchOpacity, 1.0f);
    EXPECT_EQ(s.FlashStrength(), 1.0f);
    EXPECT_EQ(s.FlashRiseSeconds(), 0.0f);
}

TEST_F(AccessibilityTest, EveryValueIsSavedAtOnceAndReadBackAfterARestart) {
    StoreShake(0.25f);
    StoreReduceFlashing(true);
    StoreHighContrastBalls(true);
    StoreUiScale(1.3f);
    StoreTouchSize(1.15f);
    StoreTouchOpacity(0.6f);
    // A restart: the file is read again from disk.
    store.Close();
    store.Open(dir);
    const AccessibilitySettings s = Accessibility();
    EXPECT_FLOAT_EQ(s.shake, 0.25f);
    EXPECT_TRUE(s.reduceFlashing);
    EXPECT_TRUE(s.highContrastBalls);
    EXPECT_TRUE(HighContrastBallsOn());
    EXPECT_FLOAT_EQ(s.uiScale, 1.3f);
    EXPECT_FLOAT_EQ(s.touchSize, 1.15f);
    EXPECT_FLOAT_EQ(s.touchOpacity, 0.6f);
    EXPECT_FLOAT_EQ(s.FlashStrength(), kReducedFlashStrength);
    EXPECT_GT(s.FlashRiseSeconds(), 0.0f);
    // Switching off has to replace the stored true, not merely leave the key alone.
    StoreReduceFlashing(false);
    EXPECT_FALSE(Accessibility().reduceFlashing);
}

// Out-of-range numbers go to the nearest limit, so a UI scale of 4.0 reads as 1.5 and 0.2 as 1.0.
// NaN has no nearest limit and reads as the default instead, 1.0 for the touch opacity.
TEST_F(AccessibilityTest, ValuesOutsideTheirRangeAreHeldToItWhetherStoredOrWrittenByHand) {
    struct Case {
        std::string_view key;
        float written;
        float (*read)();
        float expected;
    };
    const Case cases[] = {
        {kShakeKey, -3.0f, [] { return Accessibility().shake; }, 0.0f},
        {kShakeKey, 7.0f, [] { return Accessibility().shake; }, 1.0f},
        {kUiScaleKey, 0.2f, [] { return Accessibility().uiScale; }, 1.0f},
        {kUiScaleKey, 4.0f, [] { return Accessibility().uiScale; }, 1.5f},
        {kTouchSizeKey, 0.1f, [] { return Accessibility().touchSize; }, 0.8f},
        {kTouchOpacityKey, 0.0f, [] { return Accessibility().touchOpacity; }, 0.3f},
        {kTouchOpacityKey, std::numeric_limits<float>::quiet_NaN(),
         [] { return Accessibility().touchOpacity; }, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.written));
        store.SetFloat(c.key, c.written);  // a hand-edited file
        EXPECT_FLOAT_EQ(c.read(), c.expected);
        // Leaves no value for the next case, and leaves the shake key absent, which the last check
        // of this test relies on.
        store.DeleteKey(c.key);
    }
    StoreUiScale(9.0f);
    // Reads the raw key, so 1.5 shows that the limit was applied on writing and not just on
    // reading.
    EXPECT_FLOAT_EQ(store.GetFloat(kUiScaleKey, 0.0f), 1.5f);
    StoreShake(std::numeric_limits<float>::quiet_NaN());  // ignored: the stored value stays
    EXPECT_FALSE(store.HasKey(kShakeKey));
}

TEST_F(AccessibilityTest, ATextWhereANumberBelongsKeepsTheDefault) {
    store.SetString(kUiScaleKey, "large");
    store.SetString(kReduceFlashingKey, "yes");
    EXPECT_FLOAT_EQ(Accessibility().uiScale, 1.0f);
    EXPECT_FALSE(Accessibility().reduceFlashing);
}

}  // namespace
