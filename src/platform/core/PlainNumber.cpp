/*
 * Reads numbers in two steps: a scan that admits only the allowed characters, then std::from_chars
 * for the value. Both parsers accept the whole text or nothing, so trailing characters fail.
 */
#include "platform/core/PlainNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> ParsePlainDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Catches the empty text, "-" and ".", which pass the scan without a digit.
    if (digits == 0) return std::nullopt;
    // The grammar above is a subset of the fixed format, which from_chars reads exactly and
    // without the locale.
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> ParseWholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The scan does not limit length, so overflow shows up here: 18446744073709551615 is accepted,
    // and one more is an error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace platform
