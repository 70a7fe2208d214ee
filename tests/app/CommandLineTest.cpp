/*
 * Checks the command line at two levels: ParseCommandLine is called directly for its options, exit
 * code and messages, and the built executable is run through a shell by RunExe for what a user
 * gets. A mistake is expected to yield no options, exit code 2 and a message naming the option.
 * Tests that damage animation files do so in a folder made by CopyOfTheAssets, so the source
 * assets are only read. Battle names come from the battle table, so the loops over it take in new
 * rows by themselves.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

#include "app/CommandLine.h"
#include "content/Battles.h"

namespace app {
namespace {

// The option the message must mention is not always the one typed: a difficulty without a battle
// has to be answered with --battle, the option that is lacking.
TEST(CommandLineTest, MistakesNameTheOptionAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string mentioned;
    };
    // The later replay rows pass the executable itself as the replay file, a path that exists, so
    // the expected complaint is about the clashing option and not about a file that cannot be
    // opened.
    const Case cases[] = {
        {{"--seed", "abc"}, "--seed"},
        {{"--battle", "monkey"}, "--battle"},
        {{"--difficulty", "easy", "--battle", "guangzhi"}, "--difficulty"},
        {{"--max-seconds", "-1"}, "--max-seconds"},
        {{"--fixed-dt", "5"}, "--fixed-dt"},
        {{"--screenshot-at", "2"}, "--screenshot"},
        {{"--difficulty", "qitian"}, "--battle"},
        {{"--bogus"}, "--bogus"},
        {{"--input-script", "/no/such/file"}, "--input-script"},
        {{"--sheet", "player"}, "--sheet"},
        {{"--replay", "/no/such/file"}, "--replay"},
        // A replay brings its own run; the same facts given again could only disagree with it.
        {{"--replay", QITIAN_EXE, "--seed", "3"}, "--seed"},
        {{"--replay", QITIAN_EXE, "--battle", "guangzhi"}, "--battle"},
        {{"--replay", QITIAN_EXE, "--autoplay"}, "--autoplay"},
        {{"--replay", QITIAN_EXE, "--fixed-dt", "0.01"}, "--fixed-dt"},
        {{"--replay", QITIAN_EXE, "--record", "again.txt"}, "--record"},
    };
    for (const Case& c : cases) {
        const ParseOutcome r = ParseCommandLine(c.args);
        SCOPED_TRACE(c.args.front());
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.mentioned), std::string::npos) << r.err;
    }
}

// The executable itself, as a user runs it; `prefix` goes before it (e.g. "timeout 60 ").
int RunExe(const std::string& args, std::string* output = nullptr, const std::string& prefix = "");

// Each row is tried twice: in the parser, for the option's name and the printed bound, and in the
// executable, for the exit code and the name.
TEST(CommandLineTest, NumbersThatCannotWorkAreRefusedByNameWithTheirRealBounds) {
    struct Case {
        std::vector<std::string> args;
        std::string option;
        std::string bound;  // as the message prints it
    };
    // These must match the messages word for word. The seed's upper bound is 2^64 - 1, so the row
    // with 18446744073709551616 is too large by exactly one.
    const std::string seconds = "more than 0 and at most 1000000000";
    const std::string frame = "from 0.0001 to 0.1";
    const std::string at = "from 0 to 1000000000";
    const std::string seeds = "from 0 to 18446744073709551615";
    // Besides plain values out of range, the rows hold text that a number parser might let
    // through: nan, inf, hexadecimal, an overflowing 1e400 and a fraction for the seed. The last
    // two rows are a different mistake, a single dash, and the message must give the spelling with
    // two.
    const Case cases[] = {
        {{"--max-seconds", "nan"}, "--max-seconds", seconds},
        {{"--max-seconds", "inf"}, "--max-seconds", seconds},
        {{"--max-seconds", "-inf"}, "--max-seconds", seconds},
        {{"--max-seconds", "0"}, "--max-seconds", seconds},
        {{"--max-seconds", "-3"}, "--max-seconds", seconds},
        {{"--max-seconds", "1e400"}, "--max-seconds", seconds},
        {{"--max-seconds", "0x10"}, "--max-seconds", seconds},
        {{"--max-seconds", "1000000001"}, "--max-seconds", seconds},
        {{"--fixed-dt", "nan"}, "--fixed-dt", frame},
        {{"--fixed-dt", "0"}, "--fixed-dt", frame},
        {{"--fixed-dt", "-0.005"}, "--fixed-dt", frame},
        {{"--fixed-dt", "inf"}, "--fixed-dt", frame},
        {{"--fixed-dt", "0.2"}, "--fixed-dt", frame},
        {{"--screenshot", "s.png", "--screenshot-at", "nan"}, "--screenshot-at", at},
        {{"--screenshot", "s.png", "--screenshot-at", "inf"}, "--screenshot-at", at},
        {{"--screenshot", "s.png", "--screenshot-at", "-1"}, "--screenshot-at", at},
        {{"--seed", "-1"}, "--seed", seeds},
        {{"--seed", "18446744073709551616"}, "--seed", seeds},
        {{"--seed", "99999999999999999999999"}, "--seed", seeds},
        {{"--seed", "0x10"}, "--seed", seeds},
        {{"--seed", "1.5"}, "--seed", seeds},
        {{"-headless"}, "--headless", "two dashes"},
        {{"--headless", "-max-seconds", "2"}, "--max-seconds", "two dashes"},
    };
    for (const Case& c : cases) {
        std::string line;
        // The arguments are joined without quoting and later go to a shell, so a row must not
        // contain spaces or characters special to the shell.
        for (const std::string& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const ParseOutcome r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.option), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.bound), std::string::npos) << r.err;
        // The largest double written out in fixed notation has 309 digits, which alone would break
        // this limit.
        EXPECT_LT(r.err.size(), 250u) << "no bound printed in 309 digits";
        EXPECT_TRUE(r.out.empty()) << "no help for a mistake";

        std::string out;
        // Bounded so that a value let through ends the run rather than the check; a run that hangs
        // is stopped by the time-out and fails.
        const std::string bounded = c.option == "--max-seconds" ? "--headless" : "--headless --max-seconds 1";
        // timeout exits with 124 when it has to stop a run, so a hang cannot be mistaken for the
        // expected 2.
        EXPECT_EQ(RunExe(line + bounded, &out, "timeout 60 "), 2) << out;
        EXPECT_NE(out.find(c.option), std::string::npos) << out;
    }
}

// The counterpart of the refused rows: the limits themselves are valid. Only --max-seconds leaves
// out its lower end, 0, so a small value, 0.001, stands in the low line.
TEST(CommandLineTest, TheEdgesOfEachRangeAreAccepted) {
    const ParseOutcome r =
        ParseCommandLine({"--seed", "18446744073709551615", "--max-seconds", "1000000000", "--fixed-dt",
                          "0.0001", "--screenshot", "s.png", "--screenshot-at", "0"});
    ASSERT_TRUE(r.options) << r.err;
    // Passing through a double would round this seed to 2^64, so the comparison also shows that it
    // is parsed as an integer.
    EXPECT_EQ(*r.options->seed, 18446744073709551615u);
    EXPECT_DOUBLE_EQ(*r.options->maxSeconds, 1e9);
    EXPECT_DOUBLE_EQ(r.options->fixedDt, 0.0001);
    EXPECT_DOUBLE_EQ(*r.options->screenshotAt, 0.0);
    const ParseOutcome low = ParseCommandLine({"--seed", "0", "--fixed-dt", "0.1", "--max-seconds", "0.001"});
    ASSERT_TRUE(low.options) << low.err;
    EXPECT_EQ(*low.options->seed, 0u);
    // A file whose name starts with a dash is still a file name.
    const ParseOutcome dashed = ParseCommandLine({"--summary", "-out.json"});
    ASSERT_TRUE(dashed.options) << dashed.err;
    EXPECT_EQ(*dashed.options->summary, "-out.json");
}

TEST(CommandLineTest, GoodLinesParse) {
    const ParseOutcome r =
        ParseCommandLine({"--headless", "--battle", "guangzhi", "--difficulty", "qitian", "--seed", "7",
                          "--max-seconds", "600", "--sheet", "player", "p.png"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(*r.options->battle, "guangzhi");
    EXPECT_EQ(*r.options->difficulty, "qitian");
    EXPECT_EQ(*r.options->seed, 7u);
    EXPECT_DOUBLE_EQ(*r.options->maxSeconds, 600.0);
    // --sheet takes two values, kept in the order given.
    EXPECT_EQ(r.options->sheet, (std::vector<std::string>{"player", "p.png"}));
    // The line has no --fixed-dt, so this is the default step.
    EXPECT_DOUBLE_EQ(r.options->fixedDt, 0.005);
}

TEST(CommandLineTest, HelpAndVersionPrintAndExitZero) {
    for (const char* flag : {"--help", "--version"}) {
        const ParseOutcome r = ParseCommandLine({flag});
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 0);
        // Help is recognised by an option it lists, the version by the program's name and a space.
        // Wrapping one side in std::string makes this a comparison of text and not of pointers.
        EXPECT_NE(r.out.find(flag == std::string("--help") ? "--headless" : "qitian "), std::string::npos);
    }
}

// --battle takes the names of the battle table and nothing else, and the help lists them.
TEST(CommandLineTest, TheBattlesAreTheRowsOfTheBattleTable) {
    const std::string help = ParseCommandLine({"--help"}).out;
    for (const content::BattleDefinition& battle : content::Battles()) {
        const std::string name(battle.name);
        SCOPED_TRACE(name);
        const ParseOutcome r = ParseCommandLine({"--battle", name});
        ASSERT_TRUE(r.options) << r.err;
        EXPECT_EQ(*r.options->battle, name);
        EXPECT_NE(help.find(name), std::string::npos) << help;
    }
    // And 连战, the three in a row.
    const ParseOutcome run = ParseCommandLine({"--battle", "gauntlet", "--difficulty", "rusheng"});
    ASSERT_TRUE(run.options) << run.err;
    EXPECT_EQ(*run.options->battle, "gauntlet");
    EXPECT_NE(help.find("gauntlet"), std::string::npos) << help;
    // Names must match exactly: another case, the Chinese name, a trailing space and an empty
    // value are all refused.
    for (const char* other : {"GuangZhi", "广智", "guangzhi ", "monkey", "连战", "Gauntlet", ""}) {
        SCOPED_TRACE(other);
        const ParseOutcome r = ParseCommandLine({"--battle", other});
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 2);
    }
}

// Standard error is merged into the output, so a message is found whichever stream it went to. The
// result is the exit code, or -1 if the pipe cannot be opened or the command does not end by a
// normal exit.
int RunExe(const std::string& args, std::string* output, const std::string& prefix) {
    const std::string command = prefix + std::string(QITIAN_EXE) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    // On this path the caller's output string keeps its old content.
    if (pipe == nullptr) return -1;
    char buffer[512];
    std::string text;
    // Reading to the end before pclose keeps the child from blocking on a full pipe. fgets
    // delivers at most 511 characters at a time, so a longer line arrives in pieces that the
    // append joins.
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        text += buffer;
    const int status = pclose(pipe);
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reaching the time limit is a normal end with exit code 0, not an error.
TEST(QitianExecutableTest, HeadlessRunEndsAfterMaxSeconds) {
    std::string out;
    EXPECT_EQ(
        RunExe("--headless --max-seconds 2 --seed 5 --data-dir " + ::testing::TempDir() + "qitian-exe", &out),
        0)
        << out;
    EXPECT_NE(out.find("seed 5"), std::string::npos) << "the seed is reported so the run can be repeated";
}

// The variables are removed so that the test behaves the same on a desktop. SDL_VIDEODRIVER goes
// too, because it could select a driver that needs no display.
TEST(QitianExecutableTest, WindowWithoutDisplaySaysHeadless) {
    std::string out;
    EXPECT_EQ(RunExe("--max-seconds 1", &out, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "), 2);
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

TEST(QitianExecutableTest, BadOptionExitsTwo) {
    std::string out;
    EXPECT_EQ(RunExe("--max-seconds nope", &out), 2);
    EXPECT_NE(out.find("--max-seconds"), std::string::npos) << out;
}

// A copy of the game's animation files in a folder of its own, for a test to break.
std::filesystem::path CopyOfTheAssets(const char* name) {
    namespace fs = std::filesystem;
    // The process id keeps two test runs on one machine out of each other's copy.
    const fs::path root =
        fs::path(::testing::TempDir()) / (std::string(name) + "-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier run may exist; its damaged files must
    // not mix with the new copy.
    fs::remove_all(root);
    fs::create_directories(root / "animation");
    // Every animation file of the game, as it ships.
    for (const fs::directory_entry& file :
         fs::directory_iterator(fs::path(QITIAN_SOURCE_ASSETS) / "animation")) {
        if (file.path().extension() == ".json")
            fs::copy_file(file.path(), root / "animation" / file.path().filename());
    }
    return root;
}

// The untouched copy has to pass first, which ties each later failure to the one change made
// before it: a file with an unknown key, then no animation folder at all.
TEST(QitianExecutableTest, CheckAssetsReportsTheFirstErrorOfEachBadFile) {
    namespace fs = std::filesystem;
    const fs::path root = CopyOfTheAssets("qitian-assets");
    std::string out;
    EXPECT_EQ(RunExe("--check-assets --assets " + root.string(), &out), 0) << out;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // executable reads it.
    std::ofstream(root / "animation" / "broken.json") << R"({"parameters": [], "layerz": []})";
    EXPECT_EQ(RunExe("--check-assets --assets " + root.string(), &out), 2);
    EXPECT_NE(out.find("broken.json"), std::string::npos) << out;
    EXPECT_NE(out.find("layerz"), std::string::npos) << out;
    fs::remove_all(root / "animation");
    EXPECT_EQ(RunExe("--check-assets --assets " + root.string(), &out), 2);
    EXPECT_NE(out.find("no animation folder"), std::string::npos) << out;
}

TEST(QitianExecutableTest, CheckAssetsNamesEachFileTheGameNeedsThatIsMissing) {
    namespace fs = std::filesystem;
    const fs::path root = CopyOfTheAssets("qitian-assets-missing");
    fs::remove(root / "animation" / "guangzhi.json");
    std::string out;
    EXPECT_EQ(RunExe("--check-assets --assets " + root.string(), &out), 2) << out;
    EXPECT_NE(out.find("guangzhi.json: file: missing"), std::string::npos) << out;
    // The copy holds nothing but the animation folder, so this shows that absent sound files are
    // not reported here.
    EXPECT_EQ(out.find("sound"), std::string::npos) << out;
    fs::remove(root / "animation" / "player.json");
    EXPECT_EQ(RunExe("--check-assets --assets " + root.string(), &out), 2) << out;
    EXPECT_NE(out.find("player.json: file: missing"), std::string::npos) << out;
    // Both files are gone by now, and both must be named: the check goes on after the first
    // missing one.
    EXPECT_NE(out.find("guangzhi.json: file: missing"), std::string::npos) << out;
    fs::remove_all(root);
}

// A battle whose fighters' files do not load does not start, in a window or not; the message
// names the file, the place in it and the field.
TEST(QitianExecutableTest, ABattleWithBrokenAnimationFilesIsRefused) {
    namespace fs = std::filesystem;
    const fs::path root = CopyOfTheAssets("qitian-assets-battle");
    const fs::path guangzhi = root / "animation" / "guangzhi.json";
    // The time limit ends a battle that starts in spite of the broken files. The data folder lies
    // inside the copy and is removed with it.
    const std::string battle = "--battle guangzhi --max-seconds 5 --seed 1 --assets " + root.string() +
                               " --data-dir " + (root / "data").string();
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
    std::string out;

    fs::remove(guangzhi);
    EXPECT_EQ(RunExe("--headless " + battle, &out, "timeout 120 "), 2) << out;
    EXPECT_NE(out.find("guangzhi.json: file: cannot read"), std::string::npos) << out;
    // A run without a display exits with 2 anyway, so the code alone proves nothing here; the
    // message shows that the files were checked before a window was tried.
    EXPECT_EQ(RunExe(battle, &out, "timeout 120 " + noDisplay), 2) << out;
    EXPECT_NE(out.find("guangzhi.json: file: cannot read"), std::string::npos) << out;

    // A clip length that loads but could never play: the clip and the field are named.
    {
        // Read from the source assets, because the copy's file was removed above.
        std::ifstream in(fs::path(QITIAN_SOURCE_ASSETS) / "animation" / "guangzhi.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = text.find("\"length\": ");
        ASSERT_NE(at, std::string::npos);
        // Only the first length in the file changes: everything from its key up to the next comma
        // or closing brace is replaced, so "length": 1.5, would become "length": 1e308, and the
        // JSON stays well formed.
        const auto end = text.find_first_of(",}", at);
        text.replace(at, end - at, "\"length\": 1e308");
        std::ofstream(guangzhi) << text;
    }
    for (const std::string& prefix : {std::string("timeout 120 "), "timeout 120 " + noDisplay}) {
        SCOPED_TRACE(prefix);
        // The prefix decides the mode: the one containing env has no display and runs without
        // --headless, the other runs headless.
        const std::string args = prefix.find("env") == std::string::npos ? "--headless " + battle : battle;
        EXPECT_EQ(RunExe(args, &out, prefix), 2) << out;
        // The clip's name depends on the asset file, so the two searches match the text on either
        // side of it.
        EXPECT_NE(out.find("qitian: --battle guangzhi: guangzhi.json: clip \""), std::string::npos) << out;
        EXPECT_NE(out.find("\": length: 1e+308 is too large"), std::string::npos) << out;
    }
    fs::remove_all(root);
}

// The two devices never reach an end, and opening a pipe that has no writer blocks, so the type of
// the file has to be checked before it is opened for reading.
TEST(QitianExecutableTest, AnInputScriptThatIsNotARegularFileIsRefusedUnread) {
    namespace fs = std::filesystem;
    const fs::path pipe = fs::path(::testing::TempDir()) / "qitian-input-pipe";
    // mkfifo fails if the path exists, so a pipe left by an interrupted run is removed first.
    fs::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& file : {std::string("/dev/zero"), std::string("/dev/urandom"), pipe.string()}) {
        SCOPED_TRACE(file);
        std::string out;
        // The time-out only keeps a regression from hanging the test run.
        EXPECT_EQ(RunExe("--headless --max-seconds 1 --input-script " + file, &out, "timeout 60 "), 2) << out;
        EXPECT_NE(out.find(file + ": cannot open the input script: not a regular file"), std::string::npos)
            << out;
    }
    fs::remove(pipe);
}

// A boss of the table whose battle is not built yet answers so, with exit code 2, before any
// window or sound card opens.
TEST(CommandLineTest, ABattleNotBuiltYetIsNotAvailableYet) {
    int notBuilt = 0;
    for (const content::BattleDefinition& battle : content::Battles()) {
        if (battle.Fightable()) continue;
        ++notBuilt;
        const std::string name(battle.name);
        std::string out;
        EXPECT_EQ(RunExe("--headless --battle " + name, &out, "timeout 60 "), 2) << out;
        EXPECT_NE(out.find("qitian: --battle " + name + " is not available yet"), std::string::npos) << out;
    }
    // All three bosses' battles are built now, so no row is left to ask; the rule stands for a
    // row that is added before its battle.
    EXPECT_EQ(notBuilt, 0);
}

// --list-battles names the battles that can be fought, one a line, for scripts that fight each:
// every fightable row, then 连战.
TEST(CommandLineTest, ListBattlesPrintsTheFightableRowsOnly) {
    // The expected text follows the table's order and is compared whole, so an extra line or
    // another order fails as well.
    std::string expected;
    for (const content::BattleDefinition& battle : content::Battles()) {
        if (battle.Fightable()) expected += std::string(battle.name) + "\n";
    }
    // Checked before gauntlet is appended, since after that the text could not be empty.
    ASSERT_FALSE(expected.empty());
    expected += "gauntlet\n";
    std::string out;
    EXPECT_EQ(RunExe("--list-battles", &out, "timeout 60 "), 0) << out;
    EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace app
