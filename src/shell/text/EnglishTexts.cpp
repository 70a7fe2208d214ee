/*
 * Supplies the English entries; an id left out here is later filled from the Chinese table.
 */
#include <array>

#include "shell/text/TextTable.h"

namespace {

constexpr std::array kTexts{
    TextEntry{TextId::LanguageLabel, "Language"},
    TextEntry{TextId::LanguageChinese, "中文"},
    TextEntry{TextId::LanguageEnglish, "English"},
};

}  // namespace

std::span<const TextEntry> EnglishTexts() {
    return kTexts;
}
