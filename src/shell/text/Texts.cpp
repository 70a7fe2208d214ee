/*
 * Builds both languages' tables once, on the first lookup, and from then on answers by indexing
 * with the id. English gaps are filled during that build, so a lookup never has to choose a
 * fallback itself.
 */
#include "shell/text/Texts.h"

#include <array>
#include <cstddef>

#include "platform/core/Log.h"
#include "shell/text/TextTable.h"

namespace {

constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::Count);

struct Table {
    std::array<std::string, kTextCount> texts;
    std::array<bool, kTextCount> present{};
};

Table Build(std::span<const TextEntry> entries) {
    Table table;
    for (const TextEntry& e : entries) {
        const auto i = static_cast<std::size_t>(e.id);
        // A skipped entry leaves its present flag false, which is how the gap check finds it. If
        // an id is listed twice, the later entry wins.
        if (i >= kTextCount || e.text.empty()) continue;
        table.texts[i] = std::string(e.text);
        table.present[i] = true;
    }
    return table;
}

// Fills what a language lacks from Chinese, warning once for each id it had to fill.
void FillGaps(Table& table, const Table& chinese, std::string_view code) {
    for (std::size_t i = 0; i < kTextCount; ++i) {
        if (table.present[i]) continue;
        table.texts[i] = chinese.texts[i];
        platform::Log::Warning("texts: no '{}' text for id {}; it reads as the Chinese one", code, i);
    }
}

const std::array<Table, 2>& Tables() {
    static const std::array<Table, 2> tables = [] {
        std::array<Table, 2> t{Build(ChineseTexts()), Build(EnglishTexts())};
        FillGaps(t[1], t[0], "en");
        for (std::size_t i = 0; i < kTextCount; ++i) {
            // Chinese has no fallback of its own, so such an id keeps an empty string.
            if (!t[0].present[i]) platform::Log::Warning("texts: no 'zh' text for id {}", i);
        }
        return t;
    }();
    return tables;
}

}  // namespace

const std::string& TextIn(Language language, TextId id) {
    // The function returns a reference, so an out-of-range id, Count included, needs an empty
    // string that outlives the call.
    static const std::string nothing;
    const auto i = static_cast<std::size_t>(id);
    if (i >= kTextCount) return nothing;
    return Tables()[language == Language::English ? 1 : 0].texts[i];
}

const std::string& Tr(TextId id) {
    return TextIn(CurrentLanguage(), id);
}
