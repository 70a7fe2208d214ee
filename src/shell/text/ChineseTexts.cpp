/*
 * Supplies the Chinese entries as a view over a constant array that lasts the whole run.
 */
#include <array>

#include "shell/text/TextTable.h"

namespace {

constexpr std::array kTexts{
    TextEntry{TextId::LanguageLabel, "语言"},
    TextEntry{TextId::LanguageChinese, "中文"},
    TextEntry{TextId::LanguageEnglish, "English"},
};

}  // namespace

std::span<const TextEntry> ChineseTexts() {
    return kTexts;
}
