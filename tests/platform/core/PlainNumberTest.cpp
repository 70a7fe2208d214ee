/*
 * Tries two strict number readers and a text shortener on given inputs. Both readers accept a text
 * as a whole or answer nullopt: a plus sign, a space, an exponent or a stray mark at the end makes
 * them refuse it and is not skipped. Excerpt counts characters, not bytes.
 */
#include "platform/core/PlainNumber.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Excerpt.h"

namespace platform {
namespace {

TEST(PlainNumberTest, ReadsPlainDecimalsOnly) {
    struct Row {
        std::string text;
        // nullopt means that the text must be refused.
        std::optional<double> value;
    };
    const Row rows[] = {
        {"2", 2.0},
        {"0.25", 0.25},
        {"-0.8", -0.8},
        {".5", 0.5},
        {"3.", 3.0},
        {"0", 0.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
        {"1,5", std::nullopt},
        // 400 digits: larger than any double.
        {std::string(400, '9'), std::nullopt},
    };
    for (const Row& r : rows) {
        // Cut short because one row is 400 digits long.
        SCOPED_TRACE(r.text.substr(0, 20));
        // Compared without a tolerance: "-0.8" has to give the very double that the literal -0.8
        // stands for.
        EXPECT_EQ(ParsePlainDecimal(r.text), r.value);
    }
}

TEST(PlainNumberTest, WholeNumbersCoverTheFullRangeOfASeed) {
    struct Row {
        const char* text;
        std::optional<std::uint64_t> value;
    };
    const Row rows[] = {
        {"0", 0u},
        {"7", 7u},
        {"18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", std::nullopt},  // 2^64 does not fit, it is not clamped
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"0x10", std::nullopt},
        {"1.0", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(ParseWholeNumber(r.text), r.value);
    }
}

TEST(ExcerptTest, CutsLongTextAtWholeCharacters) {
    EXPECT_EQ(Excerpt("short"), "short");
    // Exactly at the limit, so it comes back whole and without the ellipsis.
    const std::string exactly(kExcerptCharacters, 'a');
    EXPECT_EQ(Excerpt(exactly), exactly);
    const std::string huge(10'000'000, 'x');
    EXPECT_EQ(Excerpt(huge), std::string(kExcerptCharacters, 'x') + "…");
    // 齐 is three bytes: four of them cut after three characters keep whole characters.
    EXPECT_EQ(Excerpt("齐齐齐齐", 3), "齐齐齐…");
}

}  // namespace
}  // namespace platform
