#pragma once
// One language's table: an entry per text id, in any order.

#include <span>
#include <string_view>

#include "shell/text/TextId.h"

struct TextEntry {
    TextId id;
    std::string_view text;
};

std::span<const TextEntry> ChineseTexts();
std::span<const TextEntry> EnglishTexts();
