/*
 * Tests the battle timer: how times are formatted, how the running time is shown, and when a win
 * is saved as the best time. A battle goes through StartTimer, some real seconds and StopTimer,
 * and a win is compared with the value stored under "boss-difficulty". The settings store is a
 * singleton, so each test opens it on a directory of its own and closes it afterwards. Saved
 * values are checked through a second store that reads the same directory.
 */
#include "player/TimeManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "shell/CombatRecord.h"
#include "support/TestWorld.h"

namespace {

using platform::Object;
using platform::Time;

// Stands for "no time": it formats as an empty string, and as a default it cannot be mistaken for
// a stored record.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class TimeManagerTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        // Clears what an aborted earlier run may have left, so no old record can influence the
        // test.
        std::filesystem::remove_all(dir);
        store.Open(dir);
        // Filled in before the first step, because the timer copies the boss and difficulty on its
        // first frame.
        record.boss_name = "广智";
        record.difficulty = "齐天";
        world.BeginBuild();
        panelNew = &world.CreateObject("panel_new");
        animNew = &world.CreateObject("anim_new");
        text1 = &world.CreateObject("speedText_1").AddComponent<platform::Text>();
        text2 = &world.CreateObject("speedText_2").AddComponent<platform::Text>();
        timer = &world.CreateObject("TimeManager").AddComponent<TimeManager>();
        timer->speedText_1 = text1;
        timer->speedText_2 = text2;
        timer->panel_new = panelNew;
        timer->anim_new = animNew;
        timer->combatRecord = &record;
        // The references are set before the build ends, so the timer's first frame in the step
        // below finds them in place.
        world.EndBuild();
        Step();
    }
    void TearDown() override {
        // The store is closed before its directory is deleted, and the next test can then open it
        // elsewhere.
        store.Close();
        std::filesystem::remove_all(dir);
    }
    // What the next start of the game reads from disk.
    float StoredAfterRestart(const char* key) {
        // A separate store sees only what reached the disk, so a value held just in the
        // singleton's memory comes back as infinity.
        platform::SettingsStore fresh;
        fresh.Open(dir);
        return fresh.GetFloat(key, kInfinity);
    }
    // A battle of `seconds` real seconds, won or lost.
    void Battle(double seconds, bool won) {
        // Starting also re-arms the record decision, so battles can be fought one after another in
        // a test.
        timer->StartTimer();
        StepSeconds(seconds);
        timer->StopTimer(won);
    }
    // These two are not opposites: if just one of the two objects is active, both return false, so
    // a half-shown state fails either check.
    bool NewRecordShown() const { return panelNew->activeSelf() && animNew->activeSelf(); }
    bool NewRecordHidden() const { return !panelNew->activeSelf() && !animNew->activeSelf(); }

    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("qitian-timer-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::SettingsStore& store = platform::SettingsStore::Instance();
    CombatRecord record;
    Object *panelNew = nullptr, *animNew = nullptr;
    platform::Text *text1 = nullptr, *text2 = nullptr;
    TimeManager* timer = nullptr;
};

TEST_F(TimeManagerTest, TimesReadAsMinutesSecondsAndMilliseconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Milliseconds are cut off, not rounded: 59.9994 reads as 59:999 and 0.0429 as 042. Minutes
    // are not carried into hours, so 3600 seconds read as 60:00 and the minutes can grow past two
    // digits.
    const Case cases[] = {
        {0.0f, "00:00:000"},    {75.5f, "01:15:500"},  {3600.0f, "60:00:000"},  {59.9994f, "00:59:999"},
        {0.0429f, "00:00:042"}, {61.25f, "01:01:250"}, {6000.5f, "100:00:500"}, {kInfinity, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeManager::DisplayFormattedTime(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeManagerTest, AnyFloatReadsAsATimeOrAsNoTimeWithoutOverflow) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 8388609 seconds are 139810 minutes and 9 seconds. 2^64 no longer fits a 64-bit integer, so
    // splitting the time through one would break the larger cases. Negative zero equals zero and
    // reads as a time, while negative values and NaN read as none.
    const Case cases[] = {
        {8388609.0f, "139810:09:000"},  // past 2^23: whole seconds only
        {std::ldexp(1.0f, 63), "153722867280912930:08:000"},
        {std::ldexp(1.0f, 64), "307445734561825860:16:000"},
        {FLT_MAX, "5671372443975480996861736391408615424:00:000"},
        {-0.0f, "00:00:000"},
        {-5.0f, ""},
        {-std::ldexp(1.0f, 64), ""},
        {-kInfinity, ""},
        {std::numeric_limits<float>::quiet_NaN(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeManager::DisplayFormattedTime(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeManagerTest, TheFirstFrameTakesBossAndDifficultyFromTheCombatRecord) {
    EXPECT_EQ(timer->_currentBoss, "广智");
    EXPECT_EQ(timer->_currentDifficulty, "齐天");
}

TEST_F(TimeManagerTest, TheRunningTimeIsShownInBothTextsOnRealTime) {
    timer->StartTimer();
    // With the scale at 0 and then 0.1, a timer on scaled time would show about 0.05 seconds. The
    // expected 1.5 shows that real time is used.
    Time::timeScale = 0.0f;  // paused
    StepSeconds(1.0);
    Time::timeScale = 0.1f;  // slow motion
    StepSeconds(0.5);
    EXPECT_EQ(text1->text.substr(0, 6), "00:01:");
    const int ms = std::stoi(text1->text.substr(6));
    // The text is refreshed once per frame, so the milliseconds need a small tolerance.
    EXPECT_NEAR(ms, 500, 10);
    EXPECT_EQ(text2->text, text1->text);
}

TEST_F(TimeManagerTest, StoppingMeasuresTheBattleAndKeepsTheLastText) {
    Battle(2.0, false);
    EXPECT_FALSE(timer->_isTimerRunning);
    EXPECT_NEAR(timer->_finalTime, 2.0f, 0.01f);
    // A timer still running would change this text during the extra second.
    const std::string shown = text1->text;
    StepSeconds(1.0);
    EXPECT_EQ(text1->text, shown);
}

TEST_F(TimeManagerTest, AFirstWinIsANewRecordSavedAtOnce) {
    Battle(3.0, true);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "新纪录"));
    EXPECT_TRUE(NewRecordShown());
    // The test never calls Save, so finding the value on disk shows that the win itself wrote it.
    EXPECT_NEAR(StoredAfterRestart("广智-齐天"), 3.0f, 0.01f);
    EXPECT_EQ(TimeManager::LoadBestTime("广智", "齐天").substr(0, 6), "00:03:");
}

TEST_F(TimeManagerTest, OnlyAStrictlyFasterWinReplacesTheRecord) {
    struct Case {
        float stored;
        bool newRecord;
    };
    // The battle lasts about 1 second, so it beats 10 and 1.2 but not 0.5. The last case follows
    // two new records, so it also shows that the panels are hidden again.
    const Case cases[] = {{10.0f, true}, {1.2f, true}, {0.5f, false}};
    for (const Case& c : cases) {
        store.SetFloat("广智-齐天", c.stored);
        // Without this the message of an earlier case could satisfy the check.
        log.Clear();
        Battle(1.0, true);
        EXPECT_EQ(NewRecordShown(), c.newRecord) << c.stored;
        EXPECT_EQ(NewRecordHidden(), !c.newRecord) << c.stored;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Info, c.newRecord ? "新纪录" : "旧纪录"));
        EXPECT_FLOAT_EQ(store.GetFloat("广智-齐天"), c.newRecord ? timer->_finalTime : c.stored);
    }
}

TEST_F(TimeManagerTest, AnEqualTimeIsNotANewRecord) {
    store.SetFloat("广智-齐天", 80.2f);
    // The same float as the stored one, so the comparison has to be strict for the old record to
    // stand.
    timer->SaveRecord("广智", "齐天", 80.2f);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "旧纪录"));
    EXPECT_TRUE(NewRecordHidden());
    EXPECT_FLOAT_EQ(store.GetFloat("广智-齐天"), 80.2f);
}

TEST_F(TimeManagerTest, OneDecisionPerStartOfTheTimer) {
    timer->StartTimer();
    StepSeconds(5.0);
    timer->StopTimer(true);
    const float first = store.GetFloat("广智-齐天");
    // 1 second beats the stored time of about 5, yet it is ignored because StopTimer has already
    // settled this run. After the next StartTimer the same call succeeds.
    timer->SaveRecord("广智", "齐天", 1.0f);  // faster, but this run is decided
    timer->StopTimer(true);
    EXPECT_FLOAT_EQ(store.GetFloat("广智-齐天"), first);
    timer->StartTimer();
    timer->SaveRecord("广智", "齐天", 1.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("广智-齐天"), 1.0f);
}

TEST_F(TimeManagerTest, ALostBattleNeitherReadsNorWritesARecord) {
    Battle(30.0, false);
    // A missing key shows that the loss wrote nothing, not even a default value.
    EXPECT_FALSE(store.HasKey("广智-齐天"));
    EXPECT_FALSE(log.Contains("新纪录"));
    EXPECT_FALSE(log.Contains("旧纪录"));
    // The loss does not use up the decision for this run.
    EXPECT_FALSE(timer->alreadySaveRecord);
}

TEST_F(TimeManagerTest, EachBossAndDifficultyHasItsOwnRecord) {
    struct Case {
        const char* boss;
        const char* difficulty;
        float time;
    };
    const Case cases[] = {{"广智", "行者", 70.0f},
                          {"广智", "入圣", 80.0f},
                          {"虎先锋", "齐天", 90.0f},
                          {"大圣残躯", "行者", 100.0f}};
    for (const Case& c : cases) {
        // Needed in each round, since one start allows a single record decision.
        timer->StartTimer();
        timer->SaveRecord(c.boss, c.difficulty, c.time);
    }
    // Read back only after the whole set is written, so a key shared by two pairs would show up as
    // an overwritten time.
    for (const Case& c : cases) {
        const std::string key = std::string(c.boss) + "-" + c.difficulty;
        EXPECT_FLOAT_EQ(StoredAfterRestart(key.c_str()), c.time) << key;
        EXPECT_EQ(TimeManager::LoadBestTime(c.boss, c.difficulty), TimeManager::DisplayFormattedTime(c.time));
    }
    // This boss and this difficulty both have records, but not together, so matching on one half
    // of the key would fail here.
    EXPECT_EQ(TimeManager::LoadBestTime("广智", "齐天"), "") << "never won";
    EXPECT_EQ(TimeManager::LoadBestTime("虎先锋", "行者"), "");
}

TEST_F(TimeManagerTest, AStoredBestTimeThatIsNoTimeCountsAsNoRecordAndAWinReplacesIt) {
    struct Case {
        // Inserted into the file as raw JSON, so a string case carries its own quotes.
        const char* json;     // the value under "广智-齐天" in settings.json
        const char* shown;    // the record text before the battle
        const char* warning;  // a warning about it, or nullptr for none at all
        bool beatenByOneSecond;
    };
    // Zero, negative and text values are no battle times. 18446744073709551616 is 2^64, huge but
    // valid, so it is shown and beaten without a warning. 1e39 is beyond the largest float, about
    // 3.4e38, so it cannot be held as one.
    const Case cases[] = {
        {"0", "", "\"广智-齐天\" holds 0, which is not a battle time", true},
        {"-5", "", "\"广智-齐天\" holds -5, which is not a battle time", true},
        {"\"NaN\"", "", "\"广智-齐天\" holds the text \"NaN\", which is not a battle time", true},
        {"18446744073709551616", "307445734561825860:16:000", nullptr, true},
        {"1e39", "", "\"广智-齐天\" holds 1e39", true},
        {"100.25", "01:40:250", nullptr, true},
        {"0.5", "00:00:500", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The file is replaced while the store is closed, so opening it again has to read the new
        // content.
        store.Close();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "settings.json") << "{\"MasterVolume\": 0.4, \"广智-齐天\": " << c.json << "}\n";
        // Cleared before the store opens, so warnings raised while loading are counted too.
        log.Clear();
        ASSERT_TRUE(store.Open(dir));

        // The menu reads the record again and again; a bad one is reported once.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(TimeManager::LoadBestTime("广智", "齐天"), c.shown);
        if (c.warning != nullptr) {
            EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, c.warning));
            // The count covers opening the store and the three reads together, so repeating the
            // warning on each read would fail.
            EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
        } else {
            EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
        }

        Battle(1.0, true);
        EXPECT_EQ(NewRecordShown(), c.beatenByOneSecond);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Info, c.beatenByOneSecond ? "新纪录" : "旧纪录"));
        // Just the 0.5 case survives a battle of about 1 second.
        const float expected = c.beatenByOneSecond ? timer->_finalTime : 0.5f;
        EXPECT_FLOAT_EQ(StoredAfterRestart("广智-齐天"), expected);
        EXPECT_EQ(TimeManager::LoadBestTime("广智", "齐天"), TimeManager::DisplayFormattedTime(expected));
        // Saving a record must leave unrelated settings as they were.
        EXPECT_FLOAT_EQ(StoredAfterRestart("MasterVolume"), 0.4f);
    }
}

TEST_F(TimeManagerTest, ARecordTheStoreCannotHoldStaysInTheFileUntilAWinReplacesIt) {
    store.Close();
    std::filesystem::create_directories(dir);
    // 1e39 does not fit a float, while the second record is an ordinary one that can be beaten.
    std::ofstream(dir / "settings.json") << R"({"广智-齐天": 1e39, "广智-行者": 42.5})"
                                         << "\n";
    ASSERT_TRUE(store.Open(dir));
    Battle(3.0, false);  // a lost battle writes nothing
    timer->StartTimer();
    // 40 beats 42.5, so the store is written out again. The entry it could not load must be
    // carried over unchanged.
    timer->SaveRecord("广智", "行者", 40.0f);  // a record elsewhere saves the store
    // Reads the file anew on each call, so it can be compared before and after the win.
    auto fileText = [&] {
        std::ifstream in(dir / "settings.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_NE(fileText().find("\"广智-齐天\": 1e39"), std::string::npos) << fileText();
    EXPECT_FLOAT_EQ(StoredAfterRestart("广智-行者"), 40.0f);
    // There is no usable best time for this pair, so the win counts as a new record and its value
    // takes the place of 1e39.
    Battle(2.0, true);
    EXPECT_TRUE(NewRecordShown());
    EXPECT_EQ(fileText().find("1e39"), std::string::npos) << fileText();
    EXPECT_NEAR(StoredAfterRestart("广智-齐天"), 2.0f, 0.01f);
}

TEST_F(TimeManagerTest, RecordsSurviveARestartOfTheStore) {
    Battle(4.0, true);
    const float best = store.GetFloat("广智-齐天");
    // Closing and reopening forces the value to come from the file and not from memory.
    store.Close();
    store.Open(dir);
    EXPECT_FLOAT_EQ(store.GetFloat("广智-齐天"), best);
    EXPECT_FALSE(TimeManager::LoadBestTime("广智", "齐天").empty());
}

TEST_F(TimeManagerTest, ResettingDeletesEveryKeyAndSaves) {
    // The keys include a volume and a chosen skill, because a reset clears the whole store and not
    // just the battle times.
    store.SetFloat("广智-齐天", 50.0f);
    store.SetFloat("MasterVolume", 0.3f);
    store.SetString("current_chosen_skill_prefab", "全劈棍");
    store.Save();
    timer->ResetRecord();
    EXPECT_EQ(store.size(), 0u);
    platform::SettingsStore fresh;
    fresh.Open(dir);
    EXPECT_EQ(fresh.size(), 0u);
    EXPECT_EQ(TimeManager::LoadBestTime("广智", "齐天"), "");
}

TEST_F(TimeManagerTest, HidingTheTimeEmptiesBothTexts) {
    // Called without starting the timer, so the text holds exactly the value passed in.
    timer->UpdateTimer(12.0f);
    EXPECT_EQ(text1->text, "00:12:000");
    timer->DonotDisplayTime();
    EXPECT_EQ(text1->text, "");
    EXPECT_EQ(text2->text, "");
}

TEST_F(TimeManagerTest, ASecondTimeManagerRemovesItselfAndTheFirstStays) {
    ASSERT_EQ(TimeManager::Instance(), timer);
    Object& other = world.CreateObject("another timer");
    TimeManager& copy = other.AddComponent<TimeManager>();
    // The duplicate is marked destroyed during AddComponent itself, before a step has run.
    EXPECT_TRUE(copy.IsDestroyed());
    Step();
    EXPECT_EQ(TimeManager::Instance(), timer);
    EXPECT_NE(world.FindByName("another timer"), nullptr) << "only the component goes";
    // Destroying the first timer leaves no instance, so the rejected copy does not take its place.
    timer->object().Destroy();
    Step();
    EXPECT_EQ(TimeManager::Instance(), nullptr);
}

}  // namespace
