// The 声音 page's two rows for the window in the background: what their buttons store (saved at
// once, read by the next start) and which choice is marked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/HudStyle.h"
#include "content/settings/ChoiceMarks.h"
#include "content/settings/FocusRows.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "shell/FocusSettings.h"
#include "support/TestWorld.h"

namespace {

using platform::Object;

// Gives each test an empty settings folder and a bare panel to build the rows on. The settings
// store is one shared instance, so it is opened on that folder before a test and closed after it.
class FocusRowsTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        // The folder must be empty before the store opens on it, or the test would not see the
        // defaults of a first start.
        std::filesystem::remove_all(dir);
        platform::SettingsStore::Instance().Open(dir);
        Object& canvas = world.CreateObject("canvas");
        canvas.AddComponent<platform::Canvas>();
        page = &content::hud::Panel(canvas, "page", {0.5f, 0.5f}, {1400, 620});
    }
    void TearDown() override {
        // Closed first, so that the store no longer has the folder open when it is deleted.
        platform::SettingsStore::Instance().Close();
        std::filesystem::remove_all(dir);
    }
    // Reopens the store on the same folder, so the result shows what a press saved and not just
    // what the running store held.
    FocusSettings OnDisk() {
        // As the next start reads them.
        platform::SettingsStore::Instance().Close();
        platform::SettingsStore::Instance().Open(dir);
        return StoredFocusSettings();
    }
    // The path leads from the rows' root through the row's name to the button's, as in
    // "pauseOnFocusLoss/on".
    platform::Button& ButtonAt(Object& root, const std::string& path) {
        Object* o = root.FindChild(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<platform::Button>();
    }

    // The process id keeps test programs that run at the same time out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("qitian-focusrows-" + std::to_string(::getpid()));
    Object* page = nullptr;
};

TEST_F(FocusRowsTest, FirstStartPausesAndDucksAndEachPressIsStoredAndMarked) {
    const content::SettingsTabContent rows = content::BuildFocusRows(*page, 450.0f);
    ASSERT_NE(rows.root, nullptr);
    auto* pauseMarks = rows.root->FindChild("pauseOnFocusLoss")->GetComponent<content::ChoiceMarks>();
    auto* soundMarks = rows.root->FindChild("focusLostSound")->GetComponent<content::ChoiceMarks>();
    ASSERT_TRUE(pauseMarks && soundMarks);
    EXPECT_EQ(rows.first, &ButtonAt(*rows.root, "pauseOnFocusLoss/on"));
    Step();
    EXPECT_EQ(pauseMarks->marked(), 0);  // 开
    EXPECT_EQ(soundMarks->marked(), 1);  // 减弱

    // Both presses move away from the defaults, so the values read back cannot be mere fallbacks.
    // The marks are checked with no Step between, so they must follow within the press itself.
    ButtonAt(*rows.root, "pauseOnFocusLoss/off").onClick.Invoke();
    ButtonAt(*rows.root, "focusLostSound/sound0").onClick.Invoke();
    EXPECT_EQ(pauseMarks->marked(), 1);
    EXPECT_EQ(soundMarks->marked(), 0);
    FocusSettings read = OnDisk();
    EXPECT_FALSE(read.pauseOnFocusLoss);
    EXPECT_EQ(read.sound, FocusLostSound::Mute);

    // A second round shows that a stored choice can be replaced: pausing returns to on, and the
    // sound goes to the one choice not yet seen.
    ButtonAt(*rows.root, "focusLostSound/sound2").onClick.Invoke();
    ButtonAt(*rows.root, "pauseOnFocusLoss/on").onClick.Invoke();
    read = OnDisk();
    EXPECT_TRUE(read.pauseOnFocusLoss);
    EXPECT_EQ(read.sound, FocusLostSound::Keep);
}

TEST(FocusSettings, AnUnknownStoredSoundKeepsTheDefaultAndEachChoiceHasItsGain) {
    auto& store = platform::SettingsStore::Instance();
    store.Close();  // memory only
    // 7 matches none of the stored sound choices, so reading it must fall back to Duck.
    store.SetFloat(kFocusLostSoundKey, 7.0f);
    EXPECT_EQ(StoredFocusSettings().sound, FocusLostSound::Duck);
    // Removes the odd value from the shared store, so that later tests in this process do not read
    // it.
    store.DeleteAll();
    EXPECT_EQ(BackgroundGain(FocusLostSound::Mute), 0.0f);
    // Ducking is held to a range, not an exact gain: still audible, yet below half volume.
    EXPECT_GT(BackgroundGain(FocusLostSound::Duck), 0.0f);
    EXPECT_LT(BackgroundGain(FocusLostSound::Duck), 0.5f);
    EXPECT_EQ(BackgroundGain(FocusLostSound::Keep), 1.0f);
}

}  // namespace
