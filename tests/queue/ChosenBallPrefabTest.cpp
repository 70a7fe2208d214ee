/*
 * Checks how a chosen ball set travels between memory and the settings store, against a real
 * folder on disk. A choice method writes the set's name and saves it, and GetBallPrefab reads the
 * name back into currentPrefab and currentPrefabName. The fixture opens the shared store instance
 * on a folder of its own, and a second store on that folder shows what was really saved.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/SettingsStore.h"
#include "queue/ChosenBallPrefab.h"

namespace {

class ChosenBallPrefabTest : public ::testing::Test {
  protected:
    // One folder per test and process: ctest runs the tests side by side.
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("qitian-ballset-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::SettingsStore& store = platform::SettingsStore::Instance();
    void SetUp() override {
        // A folder left by an earlier run that stopped midway would otherwise supply a stored
        // choice.
        std::filesystem::remove_all(dir);
        store.Open(dir);
    }
    void TearDown() override {
        store.Close();
        std::filesystem::remove_all(dir);
    }
    // What a fresh start of the game would read.
    std::string StoredAfterRestart() {
        platform::SettingsStore fresh;
        fresh.Open(dir);
        return fresh.GetString(ChosenBallPrefab::CURRENT_CHOSEN_SKILL_PREFAB, "<none>");
    }
};

TEST_F(ChosenBallPrefabTest, FirstLoadWritesAndSavesTheMixedSet) {
    ChosenBallPrefab set;
    // Starts away from prefab1, so the mixed set can only come from the load itself, which finds
    // no key and writes the default.
    set.currentPrefab = Prefab::prefab3;
    set.GetBallPrefab();
    EXPECT_EQ(set.currentPrefab, Prefab::prefab1);
    EXPECT_EQ(set.currentPrefabName, "三棍合一");
    EXPECT_EQ(StoredAfterRestart(), "三棍合一");
}

TEST_F(ChosenBallPrefabTest, EachChoiceIsSavedAtOnceAndRestoredByTheNextLoad) {
    // Pairs a choice method, held as a member pointer, with the set and stored name it must
    // produce.
    struct Case {
        void (ChosenBallPrefab::*choose)();
        Prefab prefab;
        const char* name;
    };
    const Case cases[] = {{&ChosenBallPrefab::SetSlashOnlyBall, Prefab::prefab2, "全劈棍"},
                          {&ChosenBallPrefab::SetStandOnlyBall, Prefab::prefab3, "全立棍"},
                          {&ChosenBallPrefab::SetJabOnlyBall, Prefab::prefab4, "全戳棍"},
                          {&ChosenBallPrefab::SetThreeRandomBall, Prefab::prefab1, "三棍合一"}};
    for (const Case& c : cases) {
        ChosenBallPrefab chosen;
        (chosen.*c.choose)();
        EXPECT_EQ(StoredAfterRestart(), c.name);
        // A separate object stands for the next run: it shares no memory with the one that chose,
        // only the store.
        ChosenBallPrefab reloaded;
        reloaded.currentPrefab = Prefab::prefab1;
        reloaded.GetBallPrefab();
        EXPECT_EQ(reloaded.currentPrefab, c.prefab);
        EXPECT_EQ(reloaded.currentPrefabName, c.name);
    }
}

TEST_F(ChosenBallPrefabTest, AStrangeStoredValueChangesNothing) {
    store.SetString(ChosenBallPrefab::CURRENT_CHOSEN_SKILL_PREFAB, "abc");
    ChosenBallPrefab set;
    set.SetJabOnlyBall();
    // SetJabOnlyBall has just stored its own name over the key, so the strange value goes in
    // again. The load then meets "abc" while memory holds prefab4, and both must stay as they are.
    store.SetString(ChosenBallPrefab::CURRENT_CHOSEN_SKILL_PREFAB, "abc");
    set.GetBallPrefab();
    EXPECT_EQ(set.currentPrefab, Prefab::prefab4);
    EXPECT_EQ(set.currentPrefabName, "全戳棍");
    EXPECT_EQ(store.GetString(ChosenBallPrefab::CURRENT_CHOSEN_SKILL_PREFAB), "abc");
}

}  // namespace
