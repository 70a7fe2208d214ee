/*
 * Checks the rules for replay files: which names count as replays, which ones are kept, and what
 * pruning removes from disk. The first two tests work on names and history entries alone, while
 * the last fills a real folder under the temp directory and lets PruneReplays act on it. NameAt
 * and Won supply the inputs for both kinds.
 */
#include "shell/ReplayShelf.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The zero padding makes text order match battle order: NameAt(3) ends its digits in 180003 and
// sorts before NameAt(10) with 180010.
std::string NameAt(int i) {
    char name[64];
    std::snprintf(name, sizeof name, "20261225-18%04d-000-guangzhi-xingzhe.qrp", i);
    return name;
}

// Builds a victory unless told otherwise; pass "defeat" for a loss. Boss and difficulty are fixed,
// so entries differ only in replay, time and outcome.
HistoryEntry Won(std::string replay, double time, std::string outcome = "victory") {
    HistoryEntry e;
    e.boss = "广智";
    e.difficulty = "行者";
    e.outcome = std::move(outcome);
    e.time = time;
    e.replay = std::move(replay);
    return e;
}

TEST(ReplayShelfTest, OnlyNamesTheGameMakesAreReplayNames) {
    EXPECT_TRUE(IsReplayName(NewReplayName("guangzhi", "xingzhe")));
    EXPECT_TRUE(IsReplayName(NewReplayName("../x", "/etc")));  // whatever it is told, its own name
    const char* foreign[] = {"../settings.json", "../x.qrp", "/etc/x.qrp", ".qrp",    ".hidden.qrp",
                             "a/b.qrp",          "x.txt",    "",           "名字.qrp"};
    for (const char* n : foreign)
        EXPECT_FALSE(IsReplayName(n)) << n;
}

TEST(ReplayShelfTest, TheNewestTwentyStayAndTheBestStaysWhileItIsTheBest) {
    std::vector<std::string> folder;
    for (int i = 0; i < 30; ++i)
        folder.push_back(NameAt(i));
    folder.push_back("notes.txt");  // not the game's: never counted, never removed
    // Battle 3 is the fastest victory; battle 5 was faster still but lost.
    std::vector<HistoryEntry> history = {Won(NameAt(2), 90.0), Won(NameAt(3), 60.0),
                                         Won(NameAt(5), 10.0, "defeat"), Won(NameAt(20), 61.0)};
    std::vector<std::string> keep = ReplaysToKeep(folder, history);
    std::sort(keep.begin(), keep.end());
    // Battle 3 sorts before 10 to 29, so this list is already in the order of the sorted result:
    // 21 names, twenty new and one best.
    std::vector<std::string> expected = {NameAt(3)};
    for (int i = 10; i < 30; ++i)
        expected.push_back(NameAt(i));
    EXPECT_EQ(keep, expected);
    // Beaten by battle 25: the old best goes with the other old ones.
    history.push_back(Won(NameAt(25), 59.5));
    keep = ReplaysToKeep(folder, history);
    EXPECT_EQ(keep.size(), kKeptReplays);
    EXPECT_EQ(std::count(keep.begin(), keep.end(), NameAt(3)), 0);
}

TEST(ReplayShelfTest, PruneDeletesOnlyTheGamesOwnOldReplays) {
    // mkdtemp overwrites the XXXXXX in place, so the path may be read from pattern only after the
    // call.
    std::string pattern = (fs::temp_directory_path() / "qitian-shelf-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    fs::create_directories(ReplaysFolder(dir));
    for (int i = 0; i < 23; ++i)
        std::ofstream(ReplaysFolder(dir) / NameAt(i)) << "x";
    std::ofstream(ReplaysFolder(dir) / "mine.txt") << "x";
    // Of battles 0 to 22 the newest twenty are 3 to 22, and 0 stays as the best, so just 1 and 2
    // go.
    EXPECT_EQ(PruneReplays(dir, {Won(NameAt(0), 30.0)}), 2u);
    EXPECT_TRUE(KeptReplay(dir, NameAt(0)).has_value());
    EXPECT_FALSE(KeptReplay(dir, NameAt(1)).has_value());
    EXPECT_FALSE(KeptReplay(dir, NameAt(2)).has_value());
    EXPECT_TRUE(KeptReplay(dir, NameAt(22)).has_value());
    EXPECT_TRUE(fs::exists(ReplaysFolder(dir) / "mine.txt"));
    // A history line naming a path outside the folder leads nowhere.
    std::ofstream(dir / "secret.qrp") << "x";
    // The file really exists, so the empty result comes from the name and not from a missing file.
    EXPECT_FALSE(KeptReplay(dir, "../secret.qrp").has_value());
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
