#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(CommandLineTest, MistakesNameTheOptionAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string mentioned;
    };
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
    };
    for (const Case& c : cases) {
        const ParseOutcome r = ParseCommandLine(c.args);
        SCOPED_TRACE(c.args.front());
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.mentioned), std::string::npos) << r.err;
    }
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
    EXPECT_EQ(r.options->sheet, (std::vector<std::string>{"player", "p.png"}));
    EXPECT_DOUBLE_EQ(r.options->fixedDt, 0.005);
}

TEST(CommandLineTest, HelpAndVersionPrintAndExitZero) {
    for (const char* flag : {"--help", "--version"}) {
        const ParseOutcome r = ParseCommandLine({flag});
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_NE(r.out.find(flag == std::string("--help") ? "--headless" : "qitian "), std::string::npos);
    }
}

// The executable itself, as a user runs it.
int RunExe(const std::string& args, std::string* output = nullptr, const std::string& prefix = "") {
    const std::string command = prefix + std::string(QITIAN_EXE) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[512];
    std::string text;
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        text += buffer;
    const int status = pclose(pipe);
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(QitianExecutableTest, HeadlessRunEndsAfterMaxSeconds) {
    std::string out;
    EXPECT_EQ(
        RunExe("--headless --max-seconds 2 --seed 5 --data-dir " + ::testing::TempDir() + "qitian-exe", &out),
        0)
        << out;
    EXPECT_NE(out.find("seed 5"), std::string::npos) << "the seed is reported so the run can be repeated";
}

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

TEST(QitianExecutableTest, CheckAssetsReportsTheFirstErrorOfEachBadFile) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "qitian-assets";
    fs::remove_all(root);
    fs::create_directories(root / "animation");
    std::string out;
    EXPECT_EQ(RunExe("--check-assets --assets " + root.string(), &out), 0) << out;
    std::ofstream(root / "animation" / "broken.json") << R"({"parameters": [], "layerz": []})";
    EXPECT_EQ(RunExe("--check-assets --assets " + root.string(), &out), 2);
    EXPECT_NE(out.find("broken.json"), std::string::npos) << out;
    EXPECT_NE(out.find("layerz"), std::string::npos) << out;
    fs::remove_all(root / "animation");
    EXPECT_EQ(RunExe("--check-assets --assets " + root.string(), &out), 2);
    EXPECT_NE(out.find("no animation folder"), std::string::npos) << out;
}

}  // namespace
}  // namespace app
