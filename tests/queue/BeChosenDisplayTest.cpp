// The label of the chosen ball set: reloading from the store when it is enabled, then its name.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Text.h"
#include "queue/BeChosenDisplay.h"
#include "queue/ChosenBallPrefab.h"
#include "queue/ChosenSkillPrefabs.h"
#include "support/TestWorld.h"

namespace {

class BeChosenDisplayTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(dir);
        // The store is the process-wide instance, opened here on an emptied folder, so a test
        // begins with no saved choice.
        store.Open(dir);
    }
    void TearDown() override {
        store.Close();
        std::filesystem::remove_all(dir);
    }
    // The label as a screen builds it (shown: both components act at once).
    platform::Object& Label(bool shown = true) {
        // Holding the build open lets the asset pointers be filled in after AddComponent returns
        // but before either component acts on them.
        world.BeginBuild();
        platform::Object& o = world.CreateObject("chosenSet");
        o.SetActive(shown);
        text = &o.AddComponent<platform::Text>();
        text->text = "?";
        o.AddComponent<BeChosenDisplay>().chosenBallPrefab = &asset;
        o.AddComponent<ChosenSkillPrefabs>().chosenBallPrefab = &asset;
        world.EndBuild();
        return o;
    }
    // Reads through a second store opened on the same folder, so a value that was set but not yet
    // saved does not count. "(none)" means the key is absent.
    std::string OnDisk() {
        platform::SettingsStore fresh;
        fresh.Open(dir);
        return fresh.GetString("current_chosen_skill_prefab", "(none)");
    }
    // The process id and test name keep tests that run side by side out of each other's folder.
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                fmt::format("qitian-bechosen-{}-{}", ::getpid(),
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::SettingsStore& store = platform::SettingsStore::Instance();
    ChosenBallPrefab asset;
    platform::Text* text = nullptr;
};

TEST_F(BeChosenDisplayTest, OnFirstLaunchTheLabelWritesAndShowsTheMixedSet) {
    // Set 3 differs from the expected set 1, so the result has to come from the reload and not
    // from memory.
    asset.currentPrefab = Prefab::prefab3;  // whatever was in memory
    asset.currentPrefabName = "全立棍";
    Label();
    EXPECT_EQ(asset.currentPrefab, Prefab::prefab1);
    EXPECT_EQ(text->text, "三棍合一") << "the reload comes before the name is written";
    EXPECT_EQ(OnDisk(), "三棍合一");
}

TEST_F(BeChosenDisplayTest, ReopeningTheLabelRestoresTheStoredSet) {
    // Choosing saves the name at once. The asset is then overwritten with a default one, which
    // leaves the store as the one place that still knows the jab set.
    asset.SetJabOnlyBall();
    ChosenBallPrefab afterRestart;  // a new run: the authored values
    asset = afterRestart;
    platform::Object& label = Label(false);
    EXPECT_EQ(text->text, "?") << "a hidden label does nothing";
    label.SetActive(true);
    EXPECT_EQ(asset.currentPrefab, Prefab::prefab4);
    EXPECT_EQ(text->text, "全戳棍");
}

TEST_F(BeChosenDisplayTest, AnUnknownStoredSetLeavesTheChoiceAndTheStoreAlone) {
    // This saves its own name first, and the next lines replace it on disk with "abc". Memory and
    // store now disagree, so a reload that changed either of them would show.
    asset.SetSlashOnlyBall();
    store.SetString("current_chosen_skill_prefab", "abc");
    store.Save();
    Label();
    EXPECT_EQ(asset.currentPrefab, Prefab::prefab2);
    EXPECT_EQ(text->text, "全劈棍");
    EXPECT_EQ(store.GetString("current_chosen_skill_prefab"), "abc");
    EXPECT_EQ(OnDisk(), "abc");
}

TEST_F(BeChosenDisplayTest, SetTextWritesTheLabel) {
    Label();
    text->object().GetComponent<BeChosenDisplay>()->SetText("全立棍");
    EXPECT_EQ(text->text, "全立棍");
}

}  // namespace
