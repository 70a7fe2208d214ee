/*
 * Exercises the battle history, a journal file with one text line per battle. Entries go in
 * through AppendHistory and come back oldest first through ReadHistory, while AttemptsAt picks the
 * attempts at one boss and difficulty out of such a list. Each file test works in a temporary
 * directory of its own, and Raw puts bytes into the journal without AppendHistory to imitate
 * damage.
 */
#include "shell/BattleHistory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/core/LineJournal.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

// Equal arguments give equal entries, so a test can compare what it read with a second call
// instead of keeping the first one.
HistoryEntry Battle(double time, std::string outcome = "victory", std::string boss = "广智") {
    HistoryEntry e;
    e.date = "2026-12-25T18:04:05Z";
    e.boss = std::move(boss);
    e.difficulty = "行者";
    e.outcome = std::move(outcome);
    e.time = time;
    e.counts.ballCount = 31;
    e.counts.cumulativeHarm = 1200;
    e.counts.parryCount = 4;
    e.counts.fourBallHeavyATKCount = 9;
    e.replay = "20261225-180405-001-guangzhi-xingzhe.qrp";
    return e;
}

class BattleHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and the
        // pattern holds the real directory name afterwards.
        std::string pattern = (fs::temp_directory_path() / "qitian-history-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Adds no newline, so the caller decides whether the line is finished. The stream closes on
    // return, which puts the bytes in the file before the next read or append.
    void Raw(std::string_view bytes) const {
        std::ofstream out(HistoryFile(dir), std::ios::binary | std::ios::app);
        out << bytes;
    }
    fs::path dir;
};

TEST_F(BattleHistoryTest, AnEntryComesBackAsItWasWrittenWithAndWithoutSplits) {
    // The total matches the splits below: 120.5 + 91.75 + 100.0 = 312.25.
    HistoryEntry run = Battle(312.25);
    run.boss = "连战";
    run.replay.clear();
    run.splits = {{"大圣残躯", 120.5}, {"虎先锋", 91.75}, {"广智", 100.0}};
    ASSERT_TRUE(AppendHistory(dir, Battle(75.5)));
    ASSERT_TRUE(AppendHistory(dir, run));
    const std::vector<HistoryEntry> read = ReadHistory(dir);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], Battle(75.5));
    EXPECT_EQ(read[1], run);
}

TEST_F(BattleHistoryTest, ATornLastLineAndADamagedLineAreSkippedWithAWarningAndTheRestKept) {
    ASSERT_TRUE(AppendHistory(dir, Battle(80.0)));
    Raw("{\"date\": \"2026\", \"boss\"\n");  // damaged by hand
    ASSERT_TRUE(AppendHistory(dir, Battle(70.0, "defeat")));
    Raw(HistoryLine(Battle(60.0)).substr(0, 40));  // a write killed half way
    // Must exist before the read, since the warnings are given during it.
    platform::LogCapture log;
    const std::vector<HistoryEntry> read = ReadHistory(dir);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].time, 80.0);
    EXPECT_EQ(read[1].outcome, "defeat");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "第 2 行已损坏"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "末行不完整"));
    // The next battle is kept whole after the torn piece.
    ASSERT_TRUE(AppendHistory(dir, Battle(65.0)));
    const std::vector<HistoryEntry> after = ReadHistory(dir);
    // The entries are 80.0, 70.0 and 65.0. Had the append continued the torn piece on the same
    // line, the new battle would have been lost with it.
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after.back(), Battle(65.0));
}

TEST_F(BattleHistoryTest, LinesThatAreNoBattleAreRefused) {
    const std::string sound = HistoryLine(Battle(10.0));
    // A line that parses comes first, so the refusals below cannot come from a parser that refuses
    // everything.
    EXPECT_TRUE(ParseHistoryLine(sound).has_value());
    const char* bad[] = {
        "[]",
        "not json",
        R"({"date":"d","boss":"广智","difficulty":"行者","outcome":"victory"})",            // no time
        R"({"date":"d","boss":"广智","difficulty":"行者","outcome":"draw","time":1})",      // no outcome
        R"({"date":"d","boss":"广智","difficulty":"行者","outcome":"victory","time":-1})",  // no time
        R"({"date":"d","boss":1,"difficulty":"行者","outcome":"victory","time":1})",        // boss no name
        R"({"date":"d","boss":"连战","difficulty":"行者","outcome":"victory","time":1,"splits":[{"boss":"广智"}]})",
    };
    for (const char* line : bad)
        EXPECT_FALSE(ParseHistoryLine(line).has_value()) << line;
}

TEST_F(BattleHistoryTest, PastItsBoundTheHistoryKeepsTheNewestBattles) {
    // Written straight to the journal, as a long life of battles would have.
    std::string error;
    // Going around AppendHistory fills the file to the bound without its trimming, so the single
    // append below is what crosses it.
    for (std::size_t i = 0; i < kMostHistoryLines; ++i)
        ASSERT_TRUE(platform::AppendJournalLine(HistoryFile(dir), HistoryLine(Battle(double(i))), error));
    ASSERT_TRUE(AppendHistory(dir, Battle(99999.0)));
    const std::vector<HistoryEntry> read = ReadHistory(dir);
    ASSERT_EQ(read.size(), kKeptHistoryLines);
    // Times equal line positions, so the first kept time is the number of lines dropped. With a
    // bound of 10 and 6 kept, for example, 11 lines would lose 5 and begin at time 5.
    EXPECT_EQ(read.front().time, double(kMostHistoryLines + 1 - kKeptHistoryLines));
    EXPECT_EQ(read.back().time, 99999.0);
}

}  // namespace

namespace {

// The index in best counts within the filtered times, not the whole history. The 50.0 is faster
// but a defeat, the 40.0 belongs to another boss and the 80.0 to another difficulty, so the first
// of the two 70.0 victories wins at index 2. Without a victory it is -1.
TEST(HistoryAttemptsTest, TheBestIsTheFirstFastestVictoryOfThatBossAndDifficulty) {
    std::vector<HistoryEntry> history = {Battle(90.0), Battle(50.0, "defeat"),
                                         Battle(70.0), Battle(40.0, "victory", "虎先锋"),
                                         Battle(70.0), Battle(80.0)};
    history[5].difficulty = "齐天";
    const HistoryAttempts a = AttemptsAt(history, "广智", "行者");
    EXPECT_EQ(a.times, (std::vector<double>{90.0, 50.0, 70.0, 70.0}));
    EXPECT_EQ(a.victories, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(a.best, 2);
    EXPECT_EQ(AttemptsAt(history, "广智", "入圣").best, -1);
    EXPECT_EQ(AttemptsAt({Battle(5.0, "defeat")}, "广智", "行者").best, -1);
}

}  // namespace
