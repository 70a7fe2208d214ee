// What a player sees on the terminal when starting the game, and what the log file keeps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, so a missing log shows up as a failed
// expectation and not as an exception.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The newline is dropped, and a final newline adds no empty line, so back() is the last line
// printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Matches do not overlap, since the search goes on after the end of each one. The part must not be
// empty, or the search would stay in place for ever.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// The exit code stays -1 when the shell that runs the command did not end normally.
struct GameRun {
    int exitCode = -1;
    std::string terminal;  // standard error
};

class TerminalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name joins the process id in the folder name, so each test of this fixture
        // has its own data and logs.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(::testing::TempDir()) /
              ("qitian-terminal-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        state = dir / "state";
    }
    void TearDown() override { fs::remove_all(dir); }

    // The game as a player starts it, its standard error kept apart from standard output.
    // `environment`: options of env(1) such as "-u DISPLAY".
    GameRun Qitian(const std::string& args, const std::string& environment = "") {
        const fs::path err = dir / "stderr.txt";
        // env(1) takes its options before the NAME=value pairs, so the environment argument comes
        // first. XDG_STATE_HOME puts the logs under this test's folder, where LogFile looks for
        // them.
        const std::string command = "env " + environment + " XDG_STATE_HOME=" + state.string() + " " +
                                    QITIAN_EXE + " " + args + " --data-dir " + (dir / "data").string() +
                                    " > /dev/null 2> " + err.string();
        GameRun run;
        const int status = std::system(command.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.terminal = Read(err);
        return run;
    }
    std::string LogFile(int age = 0) const {
        // Age 0 is the latest run's qitian.log, age 1 is the run before it in qitian.1.log.
        return Read(state / "qitian" / (age == 0 ? "qitian.log" : "qitian." + std::to_string(age) + ".log"));
    }

    fs::path dir, state;
};

TEST_F(TerminalTest, ABattleShowsWarningsAndItsHeadlinesWhileTheFileKeepsEveryLine) {
    const GameRun run =
        Qitian("--headless --battle guangzhi --difficulty xingzhe --autoplay --seed 1 --max-seconds 600");
    ASSERT_EQ(run.exitCode, 0) << run.terminal;
    const auto lines = Lines(run.terminal);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "[I] seed 1 (repeat this run with --seed 1)");
    EXPECT_EQ(lines.back(), "[I] battle over: victory");
    for (const auto& line : lines) {
        const bool headline = line == lines.front() || line == lines.back();
        // rfind with position 0 can match only at the start, so this asks whether the line begins
        // with the tag.
        EXPECT_TRUE(headline || line.rfind("[W] ", 0) == 0 || line.rfind("[E] ", 0) == 0) << line;
    }

    const std::string file = LogFile();
    // The newline in the searched text means the message must end there, so a longer line with the
    // same beginning is not counted.
    EXPECT_GT(Count(file, "[I] 扣除血量\n"), 10) << "the game's own information lines keep their level";
    EXPECT_GE(Count(file, "[I] Boss进入hurtState\n"), 1);
    EXPECT_EQ(Count(file, "[I] seed 1 (repeat this run with --seed 1)\n"), 1);
    EXPECT_EQ(Count(file, "[I] battle over: victory\n"), 1);
    // The level tag is four characters long; cutting it off leaves the message, which must stand
    // in the file for each line the terminal showed.
    for (const auto& line : lines)
        EXPECT_NE(file.find(line.substr(4)), std::string::npos) << "not in the file: " << line;
    EXPECT_EQ(Count(file, "text: font "), 0) << "a run that draws nothing never looks for a font";
}

TEST_F(TerminalTest, ARunThatDrawsNamesItsFontOnce) {
    const fs::path shot = dir / "shot.png";
    // The picture is taken at 1.5 seconds, shortly before the run ends at 1.6.
    const GameRun run = Qitian("--headless --battle guangzhi --seed 1 --screenshot " + shot.string() +
                               " --screenshot-at 1.5 --max-seconds 1.6");
    ASSERT_EQ(run.exitCode, 0) << run.terminal;
    EXPECT_EQ(Count(LogFile(), "text: font "), 1)
        << "every text cache (the frame's, the ink pictures' glyphs) finds the same font; it is said once";
}

TEST_F(TerminalTest, VerboseShowsEveryLineAndEachRunKeepsTheOnesBefore) {
    // The two runs differ in seed, so the seed line tells later which log belongs to which run.
    const GameRun quiet = Qitian("--headless --autoplay --seed 4 --max-seconds 2");
    ASSERT_EQ(quiet.exitCode, 0) << quiet.terminal;
    EXPECT_EQ(quiet.terminal.find("autoplay: the bot plays the fighter"), std::string::npos)
        << quiet.terminal;

    const GameRun verbose = Qitian("--headless --autoplay --seed 5 --max-seconds 2 --verbose");
    ASSERT_EQ(verbose.exitCode, 0) << verbose.terminal;
    EXPECT_NE(verbose.terminal.find("[I] autoplay: the bot plays the fighter\n"), std::string::npos)
        << verbose.terminal;
    EXPECT_NE(verbose.terminal.find("[I] Audio: "), std::string::npos) << verbose.terminal;

    EXPECT_NE(LogFile().find("seed 5"), std::string::npos);
    EXPECT_NE(LogFile(1).find("seed 4"), std::string::npos) << "the run before moved up one";
    // The quiet run kept this line from the terminal but still wrote it to its log.
    EXPECT_NE(LogFile(1).find("[I] autoplay: the bot plays the fighter"), std::string::npos);
}

TEST_F(TerminalTest, AStateFolderThatCannotBeMadeIsSaidOnceAndTheRunGoesOn) {
    // With a plain file at this path, no folder can be made beneath it for the log.
    std::ofstream(state) << "a file where the state folder should be";
    const GameRun run = Qitian("--headless --seed 6 --max-seconds 1");
    EXPECT_EQ(run.exitCode, 0) << run.terminal;
    EXPECT_EQ(Count(run.terminal, "[W] log: no log file this run"), 1) << run.terminal;
    EXPECT_NE(run.terminal.find("[I] seed 6"), std::string::npos) << run.terminal;
}

TEST_F(TerminalTest, WithoutADisplayTheFirstLineSaysSoBeforeTheSoundCardIsTried) {
    // As on a server: no display, no video or sound driver chosen, no desktop session.
    const GameRun run =
        Qitian("--max-seconds 1",
               "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER -u XDG_RUNTIME_DIR");
    EXPECT_EQ(run.exitCode, 2);
    const auto lines = Lines(run.terminal);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("qitian: no display available", 0), 0u) << run.terminal;
    EXPECT_NE(lines.front().find("run with --headless"), std::string::npos) << run.terminal;
    // Neither the sound library's own messages nor the game's audio line may appear, which shows
    // that the run stopped before it tried the sound card.
    EXPECT_EQ(run.terminal.find("ALSA"), std::string::npos) << run.terminal;
    EXPECT_EQ(run.terminal.find("Audio"), std::string::npos) << run.terminal;
}

}  // namespace
