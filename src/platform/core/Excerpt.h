#pragma once
// Text from a file or a command line shown back in a message: a slip in a huge line must not
// flood the terminal or the log with the whole line.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Characters of outside text a message shows at most.
inline constexpr std::size_t kExcerptCharacters = 80;

// The first `characters` characters of `text` (whole UTF-8 sequences), with "…" after them when
// the text was longer.
std::string Excerpt(std::string_view text, std::size_t characters = kExcerptCharacters);

}  // namespace platform
