/*
 * Feeds script text to ParseInputScript and whole files to LoadInputScript, and checks the result
 * both hand back: either a script with its events, or an error text with the number of the
 * offending line. An event line holds a time, a control path and a value, and times may repeat but
 * not go back. Lines are counted from 1 with blank and comment lines included, while errorLine 0
 * marks a failure of the file as a whole. Message puts the given file name, and the line number
 * where there is one, in front of the error.
 */
#include "platform/input/InputScript.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

using ::testing::HasSubstr;

// The odd spacing is deliberate: leading spaces are skipped, "# stop" does not count as a fourth
// field, two events may share the time 2, and the \r of a CRLF ending does not become part of
// "down".
TEST(InputScriptTest, ParsesTimedEventsCommentsAndBlankLines) {
    const auto result = ParseInputScript(
        "# a short fight\n"
        "\n"
        "0.5   <Keyboard>/d            down\n"
        "1.25  <Keyboard>/d            up   # stop\n"
        "  2   <Gamepad>/leftStick/x   -0.8\n"
        "2     <Gamepad>/buttonSouth   down\r\n"
        "3.0   <Mouse>/position/x      640\n");
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& e = result.script->events;
    // The loop below runs over e but indexes rows too, so a longer result would read past the five
    // rows; the ASSERT ends the test first.
    ASSERT_EQ(e.size(), 5u);
    struct Row {
        double time;
        std::string path;
        float value;
        int line;
    };
    const Row rows[] = {{0.5, "<Keyboard>/d", 1.0f, 3},
                        {1.25, "<Keyboard>/d", 0.0f, 4},
                        {2.0, "<Gamepad>/leftStick/x", -0.8f, 5},
                        {2.0, "<Gamepad>/buttonSouth", 1.0f, 6},
                        {3.0, "<Mouse>/position/x", 640.0f, 7}};
    for (std::size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(rows[i].path);
        EXPECT_DOUBLE_EQ(e[i].time, rows[i].time);
        // The event holds a control rather than the script's text, so it is turned back into a
        // path for the comparison.
        EXPECT_EQ(ControlPathOf(e[i].control), rows[i].path);
        EXPECT_FLOAT_EQ(e[i].value, rows[i].value);
        EXPECT_EQ(e[i].line, rows[i].line);
    }
}

TEST(InputScriptTest, AMalformedLineIsReportedWithItsNumber) {
    struct Row {
        const char* line;
        const char* message;
    };
    // Each row breaks one rule. Hex, exponents, nan and inf are forms strtod would take, yet a
    // script may not use them. The 0.5 row is well formed and fails only because the event before
    // it is at 1.0.
    const Row rows[] = {
        {"1.0 <Keyboard>/j", "found 2 fields"},
        {"1.0 <Keyboard>/j down now", "found 4 fields"},
        {"soon <Keyboard>/j down", "'soon' is not a time"},
        {"-1 <Keyboard>/j down", "is not a time"},
        {"nan <Keyboard>/j down", "is not a time"},
        {"0x10 <Keyboard>/j down", "'0x10' is not a time"},
        {"1e1 <Keyboard>/j down", "'1e1' is not a time"},
        {"inf <Keyboard>/j down", "is not a time"},
        {"2.0 <Gamepad>/leftStick/x 0x1", "'0x1' is not down, up or a number"},
        {"2.0 <Gamepad>/leftStick/x nan", "'nan' is not down, up or a number"},
        {"0.5 <Keyboard>/j down", "goes back before"},
        {"2.0 <Keybored>/j down", "unknown device"},
        {"2.0 Keyboard/j down", "must be written <Device>"},
        {"2.0 <Keyboard>/jj down", "names no control"},
        {"2.0 <Touchscreen>/touch*/press down", "names 10 controls"},
        {"2.0 <Gamepad>/leftStick 0.5", "has several axes"},
        {"2.0 <Keyboard>/j pressed", "is not down, up or a number"},
        {"2.0 <Gamepad>/rightTrigger 1.5", "outside"},
        {"2.0 <Gamepad>/leftStick/x -1.5", "outside"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        const std::string text =
            std::string("# header\n1.0 <Keyboard>/j down\n\n") + r.line + "\n3.0 <Keyboard>/j up\n";
        const auto result = ParseInputScript(text);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.errorLine, 4);
        EXPECT_THAT(result.error, HasSubstr(r.message));
        EXPECT_THAT(result.Message("fight.txt"), HasSubstr("fight.txt:4: "));
    }
}

TEST(InputScriptTest, LoadsAFileAndReportsOneThatCannotBeRead) {
    const std::string path = ::testing::TempDir() + "input_script_test.txt";
    {
        // The inner scope closes the stream, so the text is flushed to disk before the file is
        // loaded.
        std::ofstream out(path);
        out << "0.1 <Keyboard>/escape down\n0.2 <Keyboard>/escape up\n";
    }
    const auto loaded = LoadInputScript(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.script->events.size(), 2u);

    const auto missing = LoadInputScript(path + ".missing");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.errorLine, 0);
    // With errorLine 0 the message goes from the name straight to the text, without a line number
    // between them.
    EXPECT_THAT(missing.Message("x.txt"), HasSubstr("x.txt: cannot open"));
}

// The three bytes are the UTF-8 byte order mark. If they were kept, the first field would be the
// mark plus "0.5", which is not a time.
TEST(InputScriptTest, AByteOrderMarkIsSkipped) {
    const auto result = ParseInputScript(
        "\xEF\xBB\xBF"
        "0.5 <Keyboard>/d down\n"
        "0.7 <Keyboard>/d up\n");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.script->events.size(), 2u);
    EXPECT_DOUBLE_EQ(result.script->events[0].time, 0.5);
    // Only at the start: the same bytes later in a line are not a time.
    const auto inside = ParseInputScript(
        "0.5 <Keyboard>/d down\n\xEF\xBB\xBF"
        "0.7 <Keyboard>/d up\n");
    EXPECT_FALSE(inside.ok());
    EXPECT_EQ(inside.errorLine, 2);
}

TEST(InputScriptTest, AHugeLineIsEchoedOnlyInPart) {
    const std::string huge(10 * 1024 * 1024, '7');
    struct Row {
        std::string line;
        const char* message;
    };
    // The 10,485,760 sevens go into each field in turn: time, path, a value that is no number
    // because of its trailing x, and a value that is a number but too large for the stick.
    const Row rows[] = {
        {huge + "x <Keyboard>/j down", "is not a time"},
        {"1.0 <Keyboard>/" + huge + " down", "too long to be a control path"},
        {"1.0 <Keyboard>/j " + huge + "x", "is not down, up or a number"},
        {"1.0 <Gamepad>/leftStick/x 2." + huge, "is outside"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        const auto result = ParseInputScript("0.5 <Keyboard>/j down\n" + r.line + "\n");
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.errorLine, 2);
        EXPECT_THAT(result.error, HasSubstr(r.message));
        // The ellipsis marks where the echoed field was cut. The limit below counts the bytes of
        // the whole error text.
        EXPECT_THAT(result.error, HasSubstr("777…"));
        EXPECT_LT(result.error.size(), 300u) << "the line is not echoed whole";
    }
}

TEST(InputScriptTest, OnlyARegularFileOfASaneSizeIsRead) {
    const std::string big = ::testing::TempDir() + "input_script_big.txt";
    {
        std::ofstream out(big, std::ios::binary);
        const std::string line = "0.1 <Keyboard>/escape down\n";
        // Stops once the size has passed the limit, so the file is at most one 27-byte line too
        // big. The lines themselves are valid, which leaves the size as the only reason to refuse
        // it.
        for (std::size_t written = 0; written <= kLargestInputScript; written += line.size())
            out << line;
    }
    struct Row {
        std::string file;
        const char* message;
    };
    // The two devices never reach an end of file, so reading them to the end would not return;
    // they have to be refused by their kind.
    const Row rows[] = {
        {"/dev/zero", "not a regular file"},
        {"/dev/urandom", "not a regular file"},
        {::testing::TempDir(), "not a regular file"},
        {big, "more than the 8 MiB"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const auto result = LoadInputScript(r.file);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.errorLine, 0);
        EXPECT_THAT(result.Message("s.txt"), HasSubstr("s.txt: cannot open the input script: "));
        EXPECT_THAT(result.error, HasSubstr(r.message));
    }
    std::filesystem::remove(big);
}

TEST(InputScriptTest, AnEmptyScriptIsValid) {
    const auto result = ParseInputScript("# nothing yet\n\n");
    // No events is still a success: the result carries a script whose list is empty, so callers
    // need no special case.
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.script->events.empty());
}

}  // namespace
}  // namespace platform
