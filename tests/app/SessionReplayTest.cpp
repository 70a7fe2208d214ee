/*
 * Checks that settings text survives being written as lower-case hex digits and read back, and
 * that malformed hex gives no value. Empty text must come back as an empty string, which differs
 * from a refusal.
 */
#include "app/SessionReplay.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The settings ride in one header line of the replay, whatever bytes the file holds.
TEST(SessionReplayTest, SettingsComeBackFromTheirFactByteForByte) {
    const std::string texts[] = {"", "{}\n",
                                 "{\n  \"BindingOverrides\": \"Evade@Keyboard=<Keyboard>/k\",\n"
                                 "  \"语言\": \"中文\"\r\n}\t\x01\xff"};
    for (const std::string& text : texts) {
        const std::string fact = app::SettingsFactValue(text);
        EXPECT_EQ(fact.find_first_not_of("0123456789abcdef"), std::string::npos) << fact;
        EXPECT_EQ(app::SettingsFromFact(fact), text);
    }
    // Upper-case digits are read too: 7B is "{" and 7D is "}".
    EXPECT_EQ(app::SettingsFromFact("7B7D"), "{}");
}

TEST(SessionReplayTest, AFactThatIsNoRunOfHexPairsIsRefused) {
    for (const char* bad : {"7", "7b7", "7g", "zz", "7b 7d", "7b\n"})
        EXPECT_FALSE(app::SettingsFromFact(bad).has_value()) << bad;
}

}  // namespace
