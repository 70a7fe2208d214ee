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

#include "platform/input/InputReplay.h"
#include "support/RunCommand.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::CommandRun;
using platform::testing::RunCommand;
using platform::testing::ShellQuote;

fs::path FreshDir(const std::string& name) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-replay-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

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

TEST(ReplayTest, ARecordedBotBattleReplaysWithoutTheBotToTheSameSummaryByteForByte) {
    const fs::path dir = FreshDir("bot");
    Write(dir / "pad.txt", kPadScript);
    const CommandRun recorded = Qitian(
        "--headless --battle guangzhi --difficulty rusheng --autoplay --seed 7 --max-seconds 600 "
        "--input-script " +
            ShellQuote((dir / "pad.txt").string()) + " --record " +
            ShellQuote((dir / "battle.replay").string()) + " --summary " +
            ShellQuote((dir / "recorded.json").string()) + " --data-dir " +
            ShellQuote((dir / "data1").string()),
        dir / "recorded.log");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    ASSERT_NE(recorded.output.find("battle over:"), std::string::npos) << "the battle did not end";
    const std::string replay = Read(dir / "battle.replay");
    EXPECT_NE(replay.find("\nbattle guangzhi\n"), std::string::npos);
    EXPECT_NE(replay.find(" Gamepad virtual "), std::string::npos) << "the script's pad is in the replay";

    const CommandRun replayed = Qitian("--headless --replay " + ShellQuote((dir / "battle.replay").string()) +
                                           " --summary " + ShellQuote((dir / "replayed.json").string()) +
                                           " --data-dir " + ShellQuote((dir / "data2").string()),
                                       dir / "replayed.log");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(replayed.output.find("autoplay:"), std::string::npos) << "the replay plays without the bot";
    const std::string a = Read(dir / "recorded.json"), b = Read(dir / "replayed.json");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

// A person's run in a window goes by the clock: its frame times go into the replay, and a headless
// replay steps on them.
TEST(ReplayTest, AWindowedRunReplaysHeadlessOnItsRecordedFrameTimes) {
    const fs::path dir = FreshDir("window");
    Write(dir / "pad.txt",
          "3.5  <Keyboard>/d  down\n"
          "4.0  <Keyboard>/d  up\n"
          "4.2  <Keyboard>/j  down\n"
          "4.3  <Keyboard>/j  up\n");
    const CommandRun recorded =
        Qitian("--battle guangzhi --seed 3 --no-vsync --max-seconds 5 --input-script " +
                   ShellQuote((dir / "pad.txt").string()) + " --record " +
                   ShellQuote((dir / "window.replay").string()) + " --summary " +
                   ShellQuote((dir / "recorded.json").string()) + " --data-dir " +
                   ShellQuote((dir / "data1").string()),
               dir / "recorded.log");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    EXPECT_NE(Read(dir / "window.replay").find("\nt 1 "), std::string::npos) << "no frame times recorded";

    const CommandRun replayed = Qitian("--headless --replay " + ShellQuote((dir / "window.replay").string()) +
                                           " --summary " + ShellQuote((dir / "replayed.json").string()) +
                                           " --data-dir " + ShellQuote((dir / "data2").string()),
                                       dir / "replayed.log");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    const std::string a = Read(dir / "recorded.json");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, Read(dir / "replayed.json"));
}

// A frame that lasts longer than a replay may hold (the machine slept, the game was stopped) is
// stepped and recorded as the longest a replay holds, so the replay of that run still plays.
TEST(ReplayTest, AWindowedRunStoppedForLongerThanAReplayFrameStillReplays) {
    const fs::path dir = FreshDir("stopped");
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
    const std::uint64_t tenSeconds = std::bit_cast<std::uint64_t>(platform::kLongestReplayFrameSeconds);
    EXPECT_NE(Read(dir / "stopped.replay").find(" " + std::to_string(tenSeconds) + "\n"), std::string::npos)
        << "the long frame is recorded as the longest a replay holds";

    const CommandRun replayed =
        Qitian("--headless --replay " + ShellQuote((dir / "stopped.replay").string()) + " --summary " +
                   ShellQuote((dir / "replayed.json").string()) + " --data-dir " +
                   ShellQuote((dir / "data2").string()),
               dir / "replayed.log");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    const std::string a = Read(dir / "recorded.json");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, Read(dir / "replayed.json"));
}

TEST(ReplayTest, AReplayOfAnotherVersionOrADamagedOneIsRefusedWithExitTwo) {
    const fs::path dir = FreshDir("refused");
    const std::string whole = "qitian-replay 1\nversion " QITIAN_VERSION
                              "\nseed 7\nbattle guangzhi\ndifficulty xingzhe\nfixed-dt 4572414629676717179\n"
                              "+ 0 1 Keyboard device Keyboard\nw 5 1 d 1065353216\nend 10\n";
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / (c.name + ".replay");
        Write(file, c.text);
        const CommandRun run = Qitian("--headless --replay " + ShellQuote(file.string()) + " --data-dir " +
                                          ShellQuote((dir / "data").string()),
                                      dir / (c.name + ".log"));
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(file.string()), std::string::npos) << "the message names the file:\n"
                                                                     << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    // The whole one plays (a check that the refusals above are for what they say).
    Write(dir / "whole.replay", whole);
    const CommandRun run = Qitian("--headless --replay " + ShellQuote((dir / "whole.replay").string()) +
                                      " --data-dir " + ShellQuote((dir / "data").string()),
                                  dir / "whole.log");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
