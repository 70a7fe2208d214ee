/*
 * Checks what the log writes to its file, what a LogCapture sees, and where the file is placed.
 * The log is shared by the whole program, so the LogFileTest fixture gives each test an empty
 * folder and closes the file afterwards; otherwise the lines of the next test would land in it.
 * Chatty logs while it is being formatted, which tries lines nested in one another. The folder
 * tests change environment variables, and SavedVariable puts those back.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/core/LogFile.h"

namespace {

// A value whose formatting logs a line of its own first, as a formatter that warns about what it
// is given would; `depth` more such values are formatted inside that line.
struct Chatty {
    // Chatty{3} logs "inner 3", whose own argument Chatty{2} logs first, and so on down to 0,
    // which logs nothing. The inner lines therefore come out as 1, 2, 3.
    int depth;
};

}  // namespace

// Deriving from the int formatter takes over its parsing, so a Chatty prints as its depth.
template <>
struct fmt::formatter<Chatty> : fmt::formatter<int> {
    template <class FormatContext>
    auto format(const Chatty& value, FormatContext& context) const {
        // Longer than a buffer's own room, so the inner line's buffer has to grow meanwhile.
        if (value.depth > 0)
            platform::Log::Info("inner {} {} {}", value.depth, std::string(700, 'x'),
                                Chatty{value.depth - 1});
        // Reached once the inner line is logged in full; only then does the outer line get this
        // value's digits.
        return fmt::formatter<int>::format(value.depth, context);
    }
};

namespace platform {
namespace {

namespace fs = std::filesystem;

// Returns the whole file as it is now. A file that is missing reads as empty text, so a check that
// something is absent from it also holds when there is no file.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder = fs::path(::testing::TempDir()) / ("qitian-log-" + std::to_string(::getpid()));
        // Files left by an earlier process with the same id would otherwise be taken for older
        // runs.
        fs::remove_all(folder);
        Log::SetQuiet(true);
    }
    void TearDown() override {
        // Comes before the folder is removed, and also covers a test that stopped at a failed
        // ASSERT with the file still open.
        Log::CloseFile();
        Log::SetQuiet(false);
        fs::remove_all(folder);
    }
    // One run of the game: opens the file, says its line, closes.
    void PlayARun(const std::string& line) {
        // Three files are kept: the current one and two older ones. A failed ASSERT here leaves
        // only this helper, not the test that called it.
        ASSERT_TRUE(Log::OpenFile(folder, 3));
        Log::Info("{}", line);
        Log::CloseFile();
    }
    fs::path folder;
};

TEST_F(LogFileTest, EveryLevelGoesToTheFileWhateverTheTerminalShows) {
    // The print level must not filter the file: the two [I] lines are still looked for below.
    Log::SetPrintLevel(LogLevel::Warning);
    ASSERT_TRUE(Log::OpenFile(folder));
    EXPECT_EQ(Log::FilePath(), folder / "qitian.log");
    Log::Info("扣除血量");
    Log::Notice("seed 9 (repeat this run with --seed 9)");
    Log::Warning("未知的连招步骤: {}", 7);
    Log::Error("未找到Image组件！请将脚本挂在有Image组件的对象上");
    Log::CloseFile();
    // An empty path stands for "no file open".
    EXPECT_TRUE(Log::FilePath().empty());
    const std::string text = Read(folder / "qitian.log");
    EXPECT_NE(text.find("[I] 扣除血量\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[I] seed 9 (repeat this run with --seed 9)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[W] 未知的连招步骤: 7\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[E] 未找到Image组件"), std::string::npos) << text;
    // Logging must go on working with no file open; the line just does not reach the closed one.
    Log::Info("after the run");
    EXPECT_EQ(Read(folder / "qitian.log").find("after the run"), std::string::npos)
        << "a closed file stays closed";
}

TEST_F(LogFileTest, ANoticeIsStillAnInformationLine) {
    LogCapture log;
    Log::Notice("battle over: {}", "victory");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, "battle over: victory");
}

TEST_F(LogFileTest, ALongLineAndTheShortOneAfterItKeepTheirOwnWords) {
    ASSERT_TRUE(Log::OpenFile(folder));
    LogCapture log;
    // 棍 takes three bytes in UTF-8, so 300 of them make 900 bytes.
    std::string combo;  // far past a line's first room, in the file and here
    for (int i = 0; i < 300; ++i)
        combo += "棍";
    Log::Info("当前step：{} {}", 3, combo);
    // Much shorter than the line before it, so any leftover of that one in a reused buffer would
    // show up here.
    Log::Info("当前step：{}", 4);
    Log::Warning("扣除血量");
    Log::CloseFile();
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "当前step：3 " + combo);
    EXPECT_EQ(log.Lines()[1].text, "当前step：4");
    EXPECT_EQ(log.Lines()[2].text, "扣除血量");
    const std::string text = Read(folder / "qitian.log");
    EXPECT_NE(text.find("[I] 当前step：3 " + combo + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[I] 当前step：4\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[W] 扣除血量\n"), std::string::npos) << text;
    // Exactly three line ends: the long line was not split and nothing else was written.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
}

TEST_F(LogFileTest, ALineLoggedWhileAnotherIsFormattedLeavesTheOuterOneWhole) {
    LogCapture log;
    // Has to match the 700 characters that Chatty's formatter puts into its line.
    const std::string xs(700, 'x');
    // Three lines nested inside the outer one: each is written, whole, before the one around it.
    Log::Info("outer {} then {}", Chatty{3}, "the tail");
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].text, "inner 1 " + xs + " 0");
    EXPECT_EQ(log.Lines()[1].text, "inner 2 " + xs + " 1");
    EXPECT_EQ(log.Lines()[2].text, "inner 3 " + xs + " 2");
    EXPECT_EQ(log.Lines()[3].text, "outer 3 then the tail");
    // And the buffers are all free again: the next line is just itself.
    Log::Error("未找到 Data 组件: {}", Chatty{0});
    // One more than before: Chatty{0} logs no line of its own.
    ASSERT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(log.Lines()[4].text, "未找到 Data 组件: 0");
    EXPECT_EQ(log.Lines()[4].level, LogLevel::Error);
}

TEST_F(LogFileTest, EachRunMovesTheEarlierLogsUpAndTheOldestGoes) {
    // Each opening moves qitian.log to qitian.1.log and that one to qitian.2.log. With four runs,
    // the file of run one is dropped when run four opens its own.
    for (const char* run : {"run one", "run two", "run three", "run four"})
        PlayARun(run);
    EXPECT_NE(Read(folder / "qitian.log").find("run four"), std::string::npos);
    EXPECT_NE(Read(folder / "qitian.1.log").find("run three"), std::string::npos);
    EXPECT_NE(Read(folder / "qitian.2.log").find("run two"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "qitian.3.log")) << "three runs are kept";
    EXPECT_EQ(Read(folder / "qitian.log").find("run three"), std::string::npos)
        << "each run starts a new file";
}

TEST_F(LogFileTest, AFolderThatCannotBeMadeWarnsOnceAndTheRunGoesOn) {
    fs::create_directories(folder);
    // A plain file in the path stops the folder from being made for any user, whereas missing
    // permissions would not stop root.
    std::ofstream(folder / "taken") << "a file where the folder should be";
    LogCapture log;
    EXPECT_FALSE(Log::OpenFile(folder / "taken" / "qitian"));
    EXPECT_TRUE(Log::FilePath().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no log file this run"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, (folder / "taken" / "qitian").string()));
    Log::Info("the game goes on");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "the game goes on"));
}

// Puts an environment variable back as it was when the test is over, however it ends.
class SavedVariable {
  public:
    // Keeps the pointer, not a copy of the name, so the name has to outlive this object; string
    // literals do.
    explicit SavedVariable(const char* name) : name_(name) {
        const char* value = std::getenv(name);
        // Copied, because a later setenv may change or move the text that getenv points to.
        if (value != nullptr) value_ = value;
    }
    ~SavedVariable() {
        // No value means the variable was not set at all, which is not the same as being set to an
        // empty text.
        if (value_) {
            setenv(name_, value_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, at a moment of its own.
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> value_;
};

TEST(LogFolderTest, FollowsXdgStateHomeThenHome) {
    // Both are saved before the first setenv below.
    const SavedVariable state("XDG_STATE_HOME"), home("HOME");
    setenv("XDG_STATE_HOME", "/srv/state", 1);
    setenv("HOME", "/home/wukong", 1);
    EXPECT_EQ(DefaultLogFolder(), fs::path("/srv/state/qitian"));
    setenv("XDG_STATE_HOME", "relative/state", 1);  // to be ignored, as the XDG rules say
    EXPECT_EQ(DefaultLogFolder(), fs::path("/home/wukong/.local/state/qitian"));
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(DefaultLogFolder(), fs::path("/home/wukong/.local/state/qitian"));
    unsetenv("HOME");
    // With neither variable set there is nothing to build a path from, and the empty path says so.
    EXPECT_TRUE(DefaultLogFolder().empty());
}

TEST(LogFolderTest, OlderRunsAreNumberedBeforeTheExtension) {
    // Number 0 is the current run and keeps the plain name.
    EXPECT_EQ(LogFileOf("/s", "qitian.log", 0), fs::path("/s/qitian.log"));
    EXPECT_EQ(LogFileOf("/s", "qitian.log", 2), fs::path("/s/qitian.2.log"));
}

}  // namespace
}  // namespace platform
