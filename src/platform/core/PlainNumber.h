#pragma once
// Numbers written by people in the game's own text formats (input scripts, the command line):
// plain decimals only. The C library's readers also take hexadecimal ("0x10"), exponents, "inf" and
// "nan", and whitespace around them, which in a time or a seed are always a slip, never a wish.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// An optional '-', digits, and optionally a '.' with more digits ("2", "0.25", "-0.8", ".5",
// "3."). Anything else, or a value too large for a double, is nullopt.
std::optional<double> ParsePlainDecimal(std::string_view text);

// Digits only (no sign), within 0 .. 2^64-1; anything else, a larger value included, is nullopt.
std::optional<std::uint64_t> ParseWholeNumber(std::string_view text);

}  // namespace platform
