/*
 * Checks a journal file of newline-ended lines: appending, reading back, recovering after a
 * cut-off write, and trimming old lines. Every test works on its own fresh temporary folder, and
 * failures are expected as a false result or an error text. The "sub" folder does not exist at the
 * start, so the first append has to create it.
 */
#include "platform/core/LineJournal.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class LineJournalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qitian-journal-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so pattern must be a writable
        // string and root is taken from it only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        file = root / "sub" / "j.jsonl";
    }
    void TearDown() override {
        // With an error code, remove_all reports a failed removal here instead of throwing out of
        // the teardown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void Append(std::string_view line) {
        std::string error;
        ASSERT_TRUE(AppendJournalLine(file, line, error)) << error;
    }
    std::string Bytes() const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // What a process killed in the middle of its write leaves: part of a line and no newline.
    void TearWrite(std::string_view part) const {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << part;
    }
    fs::path root, file;
};

TEST_F(LineJournalTest, LinesComeBackInOrderAndAMissingFileIsEmpty) {
    EXPECT_TRUE(ReadJournal(file).lines.empty());
    EXPECT_TRUE(ReadJournal(file).error.empty());
    Append("one");
    Append("two");
    const JournalRead read = ReadJournal(file);
    EXPECT_EQ(read.lines, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(read.tornEnd);
    EXPECT_EQ(Bytes(), "one\ntwo\n");
}

TEST_F(LineJournalTest, AKilledWriteLosesOnlyItsOwnLineAndTheNextAppendStandsAlone) {
    Append("one");
    TearWrite("{\"half");
    JournalRead read = ReadJournal(file);
    EXPECT_EQ(read.lines, std::vector<std::string>{"one"});
    EXPECT_TRUE(read.tornEnd);
    // The append has to end the torn piece with a newline first; otherwise the two would run
    // together as {"halftwo.
    Append("two");
    read = ReadJournal(file);
    // The torn piece is now a line of its own (the reader above it skips it as damage), and the
    // new line is whole.
    EXPECT_EQ(read.lines, (std::vector<std::string>{"one", "{\"half", "two"}));
    EXPECT_FALSE(read.tornEnd);
}

TEST_F(LineJournalTest, ALineWithANewlineIsRefusedAndNothingIsWritten) {
    std::string error;
    // Written as it is, this would read back as two lines. The refusal comes before the file is
    // even created.
    EXPECT_FALSE(AppendJournalLine(file, "a\nb", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(LineJournalTest, TrimKeepsTheNewestLinesOnlyOnceTheJournalIsPastItsBound) {
    for (int i = 0; i < 7; ++i)
        Append(std::to_string(i));
    std::string error;
    ASSERT_TRUE(TrimJournal(file, 7, 3, error)) << error;
    EXPECT_EQ(ReadJournal(file).lines.size(), 7u);  // at the bound: nothing goes
    // The eighth line passes the bound of 7, so the trim cuts down to the newest 3: "5", "6" and
    // "7".
    Append("7");
    ASSERT_TRUE(TrimJournal(file, 7, 3, error)) << error;
    EXPECT_EQ(ReadJournal(file).lines, (std::vector<std::string>{"5", "6", "7"}));
    // No temporary file may stay beside the journal. The += works on a copy of the path, so file
    // itself is unchanged.
    EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));
}

TEST_F(LineJournalTest, AFolderInTheJournalsPlaceIsAnErrorNotAnEmptyJournal) {
    // Puts a folder where the file belongs. Unlike a missing file, which reads as empty without an
    // error, this must be reported by all three calls.
    fs::create_directories(file);
    const JournalRead read = ReadJournal(file);
    EXPECT_FALSE(read.error.empty());
    std::string error;
    EXPECT_FALSE(AppendJournalLine(file, "x", error));
    EXPECT_FALSE(TrimJournal(file, 0, 0, error));
}

}  // namespace
}  // namespace platform
