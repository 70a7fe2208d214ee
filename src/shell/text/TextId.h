#pragma once
// The name of every text a player reads. Each has an entry in every language's table
// (ChineseTexts.cpp, EnglishTexts.cpp); a test fails on a missing or empty one.

#include <cstdint>

enum class TextId : std::uint16_t {
    // The language choice itself, on the 画面 page.
    LanguageLabel,
    LanguageChinese,
    LanguageEnglish,

    Count  // not a text: the number of them
};
