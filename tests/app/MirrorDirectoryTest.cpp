// The build's copy of assets/ (cmake/MirrorDirectory.cmake) is a mirror: what is deleted from the
// tree goes from the copy, what changed is copied again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/RunCommand.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::RunCommand;
using platform::testing::ShellQuote;

// An output stream makes no folders, so the parents come first. The stream is a temporary that
// closes at the end of its statement, so the text is written before cmake starts. An existing file
// is replaced.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A file that cannot be opened reads as an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Paths are relative so that two trees under different roots compare equal. Folders get a trailing
// slash, which tells a file "README.md" from a folder "README.md/".
std::set<std::string> Tree(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        out.insert(fs::relative(e.path(), dir).string() + (e.is_directory() ? "/" : ""));
    return out;
}

class MirrorDirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::path(::testing::TempDir()) / ("qitian-mirror-" + std::to_string(::getpid()));
        fs::remove_all(root);
        source = root / "assets";
        copy = root / "build" / "assets";
    }
    void TearDown() override { fs::remove_all(root); }

    platform::testing::CommandRun Mirror() {
        // cmake has to see the -D definitions before -P, or the script runs without them.
        return RunCommand(std::string(QITIAN_CMAKE) + " -DSOURCE=" + ShellQuote(source.string()) +
                              " -DDESTINATION=" + ShellQuote(copy.string()) + " -P " +
                              ShellQuote(std::string(QITIAN_SOURCE_DIR) + "/cmake/MirrorDirectory.cmake"),
                          root / "log.txt");
    }

    fs::path root, source, copy;
};

TEST_F(MirrorDirectoryTest, DeletionsAndChangesReachTheCopy) {
    Write(source / "animation" / "player.json", "{\"v\": 1}");
    Write(source / "animation" / "old.json", "{}");
    Write(source / "music" / "theme.json", "{}");
    Write(source / "README.md", "data");
    auto run = Mirror();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Tree(copy), Tree(source));

    fs::remove(source / "animation" / "old.json");
    fs::remove_all(source / "music");
    // The new text is longer than the old, so the change shows in the size even if both writes get
    // the same timestamp.
    Write(source / "animation" / "player.json", "{\"v\": 2, \"longer\": true}");
    // A name that turns from a file into a folder.
    fs::remove(source / "README.md");
    // The plain file had to go first, because create_directories cannot put a folder where a file
    // stands.
    Write(source / "README.md" / "inside.txt", "now a folder");
    run = Mirror();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Tree(copy), Tree(source));
    EXPECT_FALSE(fs::exists(copy / "animation" / "old.json"));
    EXPECT_FALSE(fs::exists(copy / "music"));
    EXPECT_EQ(Read(copy / "animation" / "player.json"), "{\"v\": 2, \"longer\": true}");
    EXPECT_EQ(Read(copy / "README.md" / "inside.txt"), "now a folder");
}

TEST_F(MirrorDirectoryTest, AMissingSourceFailsAndLeavesTheCopyAlone) {
    // Only the copy is written, so the source folder does not exist. This write also makes root,
    // where the command's log path lies.
    Write(copy / "kept.json", "{}");
    const auto run = Mirror();
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("is not a folder"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(copy / "kept.json"));
}

}  // namespace
