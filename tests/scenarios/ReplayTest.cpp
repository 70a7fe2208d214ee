// Replays as a player makes them: `--record FILE` on a battle, `--replay FILE` to watch it again,
// headless here, ending with the very summary the recorded run wrote, byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/input/InputReplay.h"
#include "shell/BattleHistory.h"
#include "shell/ReplayShelf.h"
#include "support/RunCommand.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::CommandRun;
using platform::testing::ReadWholeFile;
using platform::testing::RunCommand;
using platform::testing::ShellQuote;
using platform::testing::WriteWholeFile;

fs::path FreshDir(const std::string& name) {
    return platform::testing::FreshTestDir("qitian-replay", name);
}

// Parsing runs without exceptions, so malformed or empty text gives a discarded value instead of a
// throw. Callers therefore assert is_object() before they look up a key; the lookups on a const
// json below need the key to be there.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Args goes into the command line as it stands, so each path in it has to pass through ShellQuote
// first. The run is made with --verbose, and the tests look for their messages in the output that
// comes back.
CommandRun Qitian(const std::string& args, const fs::path& log) {
    return RunCommand(std::string(QITIAN_EXE) + " --verbose " + args, log);
}

// Pad presses and stick moves from a script alongside the bot's keys, so that the replay carries a
// virtual gamepad as well as the keyboard.
constexpr const char* kPadScript =
    "6.0  <Gamepad>/leftStick/x  0.6\n"
    "6.4  <Gamepad>/leftStick/x  0\n"
    "7.0  <Gamepad>/buttonWest   down\n"
    "7.1  <Gamepad>/buttonWest   up\n";

// Runs the game twice. The first run has the bot, a seed and a pad script, and writes a replay and
// a summary; the second gets the replay alone, with no battle, difficulty, seed or script on its
// command line. Whatever the second summary needs must therefore come out of the replay file.
TEST(ReplayTest, ARecordedBotBattleReplaysWithoutTheBotToTheSameSummaryByteForByte) {
    const fs::path dir = FreshDir("bot");
    WriteWholeFile(dir / "pad.txt", kPadScript);
    // The two runs get different data folders, data1 and data2, so nothing the recorded run leaves
    // in its folder can help or disturb the replayed one.
    const CommandRun recorded = Qitian(
        "--headless --battle guangzhi --difficulty rusheng --autoplay --seed 7 --max-seconds 600 "
        "--input-script " +
            ShellQuote((dir / "pad.txt").string()) + " --record " +
            ShellQuote((dir / "battle.replay").string()) + " --summary " +
            ShellQuote((dir / "recorded.json").string()) + " --data-dir " +
            ShellQuote((dir / "data1").string()),
        dir / "recorded.log");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    // An exit code of 0 does not show that the fight was decided, since the run is also bounded by
    // --max-seconds. The message does, and a summary of an unfinished battle would make the
    // comparison below a weaker one.
    ASSERT_NE(recorded.output.find("battle over:"), std::string::npos) << "the battle did not end";
    const std::string replay = ReadWholeFile(dir / "battle.replay");
    // The newlines on both sides make this match a whole line of the replay, not a part of a
    // longer one such as a battle whose name merely begins the same way.
    EXPECT_NE(replay.find("\nbattle guangzhi\n"), std::string::npos);
    EXPECT_NE(replay.find(" Gamepad virtual "), std::string::npos) << "the script's pad is in the replay";

    const CommandRun replayed = Qitian("--headless --replay " + ShellQuote((dir / "battle.replay").string()) +
                                           " --summary " + ShellQuote((dir / "replayed.json").string()) +
                                           " --data-dir " + ShellQuote((dir / "data2").string()),
                                       dir / "replayed.log");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(replayed.output.find("autoplay:"), std::string::npos) << "the replay plays without the bot";
    const std::string a = ReadWholeFile(dir / "recorded.json"), b = ReadWholeFile(dir / "replayed.json");
    // Two empty strings would compare equal, so the recorded summary must have content before the
    // equality below means anything.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

// A person's run in a window goes by the clock: its frame times go into the replay, and a headless
// replay steps on them.
TEST(ReplayTest, AWindowedRunReplaysHeadlessOnItsRecordedFrameTimes) {
    const fs::path dir = FreshDir("window");
    WriteWholeFile(dir / "pad.txt",
                   "3.5  <Keyboard>/d  down\n"
                   "4.0  <Keyboard>/d  up\n"
                   "4.2  <Keyboard>/j  down\n"
                   "4.3  <Keyboard>/j  up\n");
    // No --headless here, unlike the other recordings made through Qitian, so the frames have no
    // fixed length. The scripted keys all fall between 3.5 and 4.3 seconds, inside the 5 second
    // limit, so the run has input as well as frame times to reproduce.
    const CommandRun recorded =
        Qitian("--battle guangzhi --seed 3 --no-vsync --max-seconds 5 --input-script " +
                   ShellQuote((dir / "pad.txt").string()) + " --record " +
                   ShellQuote((dir / "window.replay").string()) + " --summary " +
                   ShellQuote((dir / "recorded.json").string()) + " --data-dir " +
                   ShellQuote((dir / "data1").string()),
               dir / "recorded.log");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    // Looks for a line that starts with "t 1 ", the newline in front keeping it from matching in
    // the middle of another line. Without such lines the replay would have no uneven frame times
    // to step on, and this test would prove no more than the headless one.
    EXPECT_NE(ReadWholeFile(dir / "window.replay").find("\nt 1 "), std::string::npos)
        << "no frame times recorded";

    const CommandRun replayed = Qitian("--headless --replay " + ShellQuote((dir / "window.replay").string()) +
                                           " --summary " + ShellQuote((dir / "replayed.json").string()) +
                                           " --data-dir " + ShellQuote((dir / "data2").string()),
                                       dir / "replayed.log");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    const std::string a = ReadWholeFile(dir / "recorded.json");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, ReadWholeFile(dir / "replayed.json"));
}

// A frame that lasts longer than a replay may hold (the machine slept, the game was stopped) is
// stepped and recorded as the longest a replay holds, so the replay of that run still plays.
TEST(ReplayTest, AWindowedRunStoppedForLongerThanAReplayFrameStillReplays) {
    const fs::path dir = FreshDir("stopped");
    // Only the command text is built here, not run through Qitian, because the shell has to put
    // the game in the background and signal it while it plays. That is why --verbose is repeated
    // by hand.
    const std::string record = std::string(QITIAN_EXE) +
                               " --verbose --battle guangzhi --seed 5 --no-vsync --max-seconds 13 --record " +
                               ShellQuote((dir / "stopped.replay").string()) + " --summary " +
                               ShellQuote((dir / "recorded.json").string()) + " --data-dir " +
                               ShellQuote((dir / "data1").string());
    // Stopped two seconds in, for a little longer than the longest frame a replay holds.
    const CommandRun recorded = RunCommand(
        "( " + record + " & game=$!; sleep 2; kill -STOP $game; sleep 10.5; kill -CONT $game; wait $game )",
        dir / "recorded.log");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    // A frame time stands in the replay as the decimal form of the double's 64 bits, not as a
    // rounded number of seconds. Casting the limit the same way allows an exact text search; the
    // space before and the newline after make it match a complete last field on a line.
    const std::uint64_t tenSeconds = std::bit_cast<std::uint64_t>(platform::kLongestReplayFrameSeconds);
    EXPECT_NE(ReadWholeFile(dir / "stopped.replay").find(" " + std::to_string(tenSeconds) + "\n"),
              std::string::npos)
        << "the long frame is recorded as the longest a replay holds";

    const CommandRun replayed =
        Qitian("--headless --replay " + ShellQuote((dir / "stopped.replay").string()) + " --summary " +
                   ShellQuote((dir / "replayed.json").string()) + " --data-dir " +
                   ShellQuote((dir / "data2").string()),
               dir / "replayed.log");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    const std::string a = ReadWholeFile(dir / "recorded.json");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, ReadWholeFile(dir / "replayed.json"));
}

// Each broken replay must end the program with code 2 and a message that names both the file and
// the reason. Most cases are cut or altered from one valid text, so that a single fault separates
// them from the whole replay, which has to play at the end.
TEST(ReplayTest, AReplayOfAnotherVersionOrADamagedOneIsRefusedWithExitTwo) {
    const fs::path dir = FreshDir("refused");
    const std::string whole = "qitian-replay 1\nversion " QITIAN_VERSION
                              "\nseed 7\nbattle guangzhi\ndifficulty xingzhe\nfixed-dt 4572414629676717179\n"
                              "+ 0 1 Keyboard device Keyboard\nw 5 1 d 1065353216\nend 10\n";
    // The name also serves as the file name of the replay and of its log; text is the replay's
    // full contents, and says is a fragment the output must contain.
    struct Case {
        std::string name, text, says;
    };
    const Case cases[] = {
        {"another-version", "qitian-replay 1\nversion 0.0.1\nseed 7\nend 0\n",
         "a replay of qitian 0.0.1; this is qitian " QITIAN_VERSION},
        {"cut-short", whole.substr(0, whole.rfind("end")), "no 'end' line"},
        {"garbled", whole.substr(0, whole.find("w 5")) + "w 5 1 d x\nend 10\n", ":8: 'x' is not the bits"},
        {"not-a-replay", "0.5 <Keyboard>/d down\n", "not a replay"},
        {"no-such-battle", "qitian-replay 1\nversion " QITIAN_VERSION "\nseed 7\nbattle nezha\nend 0\n",
         "its run is not one this game can make"},
        {"damaged-settings",
         whole.substr(0, whole.find("fixed-dt")) + "settings 7b7\n" + whole.substr(whole.find("fixed-dt")),
         "the replay's settings are damaged"},
        {"battle-start-past-its-end",
         "qitian-replay 1\nversion " QITIAN_VERSION "\nseed 7\nbattle-start 20\nwatched-battle guangzhi\n"
         "watched-difficulty xingzhe\nfixed-dt 4572414629676717179\nend 10\n",
         "does not say where its battle began"},
        {"battle-start-of-no-battle",
         "qitian-replay 1\nversion " QITIAN_VERSION "\nseed 7\nbattle-start 5\nwatched-battle nezha\n"
         "watched-difficulty xingzhe\nfixed-dt 4572414629676717179\nend 10\n",
         "its battle is not one this game has"},
    };
    // The checks inside the loop are EXPECTs, so one wrong refusal does not hide the cases after
    // it, and SCOPED_TRACE puts the case's name on a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / (c.name + ".replay");
        WriteWholeFile(file, c.text);
        const CommandRun run = Qitian("--headless --replay " + ShellQuote(file.string()) + " --data-dir " +
                                          ShellQuote((dir / "data").string()),
                                      dir / (c.name + ".log"));
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(file.string()), std::string::npos) << "the message names the file:\n"
                                                                     << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    // The whole one plays (a check that the refusals above are for what they say).
    WriteWholeFile(dir / "whole.replay", whole);
    const CommandRun run = Qitian("--headless --replay " + ShellQuote((dir / "whole.replay").string()) +
                                      " --data-dir " + ShellQuote((dir / "data").string()),
                                  dir / "whole.log");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Every battle fought goes into the history with a replay kept beside it, and that replay, found
// from the history's own file name, plays to the summary the battle ended with.
TEST(ReplayTest, ABotBattleIsInTheHistoryAndItsKeptReplayEndsWithTheSummaryItRecorded) {
    const fs::path dir = FreshDir("bot");
    const fs::path data = dir / "data";
    const CommandRun fought = Qitian(
        "--headless --battle guangzhi --difficulty xingzhe --autoplay --seed 1 "
        "--max-seconds 600 --summary " +
            ShellQuote((dir / "fought.json").string()) + " --data-dir " + ShellQuote(data.string()),
        dir / "fought.log");
    ASSERT_EQ(fought.exitCode, 0) << fought.output;
    const nlohmann::json summary = ReadJson(dir / "fought.json");
    // A missing or malformed summary came back as a discarded value. Stopping here keeps the
    // lookups of outcome, battleTime and stats from running on it.
    ASSERT_TRUE(summary.is_object());

    // The data folder was new for this run, so one battle must give exactly one entry; a second
    // would mean the battle was written down twice.
    const std::vector<HistoryEntry> history = ReadHistory(data);
    ASSERT_EQ(history.size(), 1u);
    const HistoryEntry& entry = history[0];
    // The command line takes guangzhi and xingzhe, while the history holds the names shown to the
    // player, 广智 and 行者.
    EXPECT_EQ(entry.boss, "广智");
    EXPECT_EQ(entry.difficulty, "行者");
    EXPECT_EQ(entry.outcome, summary["outcome"]);
    EXPECT_DOUBLE_EQ(entry.time, summary["battleTime"].get<double>());
    const nlohmann::json& stats = summary["stats"];
    EXPECT_EQ(entry.counts.ballCount, stats["ballCount"]);
    EXPECT_EQ(entry.counts.cumulativeHarm, stats["cumulativeHarm"]);
    EXPECT_EQ(entry.counts.cumulativeInjury, stats["cumulativeInjury"]);
    EXPECT_EQ(entry.counts.parryCount, stats["parryCount"]);
    EXPECT_EQ(entry.counts.perfectDodgeCount, stats["perfectDodgeCount"]);
    EXPECT_EQ(entry.counts.fourBallHeavyATKCount, stats["fourBallHeavyATKCount"]);
    // The entry holds only a file name, which KeptReplay turns into a path within the data folder.
    // An empty result means that name leads to no kept replay, so it is asserted before kept is
    // dereferenced.
    const auto kept = KeptReplay(data, entry.replay);
    ASSERT_TRUE(kept.has_value()) << "the history names no kept replay: '" << entry.replay << "'";

    // Watched again from the history's own file name, into a data folder of its own.
    const CommandRun watched = Qitian("--headless --replay " + ShellQuote(kept->string()) + " --summary " +
                                          ShellQuote((dir / "watched.json").string()) + " --data-dir " +
                                          ShellQuote((dir / "watching").string()),
                                      dir / "watched.log");
    ASSERT_EQ(watched.exitCode, 0) << watched.output;
    const nlohmann::json again = ReadJson(dir / "watched.json");
    ASSERT_TRUE(again.is_object());
    // Compared with the history entry and the stats of the fought battle field by field, not byte
    // for byte as in the recording tests. The watched run was given neither battle nor bot, only
    // the kept replay.
    EXPECT_EQ(again["outcome"], entry.outcome);
    EXPECT_DOUBLE_EQ(again["battleTime"].get<double>(), entry.time);
    EXPECT_EQ(again["stats"], stats);
    // Watching adds nothing to any history.
    EXPECT_FALSE(fs::exists(HistoryFile(dir / "watching")));
    EXPECT_FALSE(fs::exists(ReplaysFolder(dir / "watching")));

    // The same battle on the terminal.
    const CommandRun table = Qitian("--history --data-dir " + ShellQuote(data.string()), dir / "table.log");
    ASSERT_EQ(table.exitCode, 0) << table.output;
    EXPECT_NE(table.output.find("广智"), std::string::npos) << table.output;
    EXPECT_NE(table.output.find(entry.replay), std::string::npos) << table.output;
    EXPECT_NE(table.output.find(entry.victory() ? "胜" : "败"), std::string::npos) << table.output;
}

// Writes one good entry through AppendHistory and then half a line straight into the same file.
// The table must still show the first, leave out the second, mention it, and exit with 0.
TEST(ReplayTest, TheTerminalTableSkipsADamagedLineAndSaysSo) {
    const fs::path dir = FreshDir("damaged");
    HistoryEntry won;
    won.date = "2026-12-25T18:04:05Z";
    won.boss = "虎先锋";
    won.difficulty = "齐天";
    won.outcome = "victory";
    won.time = 75.5;
    ASSERT_TRUE(AppendHistory(dir, won));
    // The text has neither a closing brace nor a newline, as a write that broke off would leave
    // it. The stream is a temporary, so it is flushed and closed at the end of this statement,
    // before the game reads the file.
    std::ofstream(HistoryFile(dir), std::ios::app) << "{\"boss\": \"广智\", \"ti";  // killed mid-write
    const CommandRun table = Qitian("--history --data-dir " + ShellQuote(dir.string()), dir / "table.log");
    ASSERT_EQ(table.exitCode, 0) << table.output;
    // The stored 75.5 seconds are shown as minutes, seconds and thousandths: 1 minute, 15 seconds
    // and 500, hence 01:15:500.
    EXPECT_NE(table.output.find("01:15:500"), std::string::npos) << table.output;
    EXPECT_NE(table.output.find("末行不完整"), std::string::npos) << table.output;
    // The broken line names a different boss from the good one, 广智 against 虎先锋, so finding 广智 in
    // the output would mean that part of the damaged line had reached the table.
    EXPECT_EQ(table.output.find("广智"), std::string::npos) << table.output;
}

}  // namespace
