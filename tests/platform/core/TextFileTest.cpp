/*
 * Checks ReadTextFile against real files: the fixture gives each test an empty directory, and a
 * test writes into it and looks at the ok, text and error of the result. One test covers a read
 * that succeeds, the other the kinds and sizes of file that are refused. The pipe and /dev/zero
 * tie it to a POSIX system.
 */
#include "platform/core/TextFile.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

using ::testing::HasSubstr;

class TextFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A run that died may have left its pipe here, and mkfifo fails on a name that exists.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "qitian-text-file";
};

TEST_F(TextFileTest, ReadsARegularFileWhole) {
    std::ofstream(dir / "a.txt", std::ios::binary) << std::string(40'000, 'q') << "\nend";
    const TextFileRead read = ReadTextFile(dir / "a.txt", 1024 * 1024);
    ASSERT_TRUE(read.ok) << read.error;
    // 40,000 letters, one newline and the three letters of "end".
    EXPECT_EQ(read.text.size(), 40'004u);
    EXPECT_TRUE(read.text.ends_with("q\nend"));
}

TEST_F(TextFileTest, RefusesWhatIsNotARegularFileOfASaneSize) {
    // A pipe with no writer would block the open forever; it is refused before it is opened.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // One byte over the 1024 passed as the limit below.
    std::ofstream(dir / "big.txt", std::ios::binary) << std::string(1025, 'x');
    struct Row {
        std::filesystem::path file;
        const char* message;
    };
    const Row rows[] = {
        {"/dev/zero", "not a regular file"},
        {dir / "pipe", "not a regular file"},
        {dir, "not a regular file"},
        {dir / "absent.txt", "no such file"},
        {dir / "big.txt", "1025 bytes, more than the 1 KiB"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file.string());
        const TextFileRead read = ReadTextFile(r.file, 1024);
        EXPECT_FALSE(read.ok);
        // A refusal hands back no part of the file.
        EXPECT_TRUE(read.text.empty());
        EXPECT_THAT(read.error, HasSubstr(r.message));
    }
}

}  // namespace
}  // namespace platform
