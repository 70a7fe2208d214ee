/*
 * Resolves the language from two optional values in one static state, the override before the
 * stored choice, with Chinese as the fallback. The stored choice is read from the settings on
 * first need. Functions that change either value compare the resolved language before and after,
 * so listeners are told only when the result differs.
 */
#include "shell/Language.h"

#include "platform/core/SettingsStore.h"

namespace {

struct LanguageState {
    std::optional<Language> overridden;
    std::optional<Language> stored;
    bool loaded = false;
};

LanguageState& State() {
    static LanguageState state;
    return state;
}

void LoadIfNeeded() {
    LanguageState& s = State();
    if (s.loaded) return;
    s.loaded = true;
    const auto& store = platform::SettingsStore::Instance();
    // A missing key and an unknown code both end as no choice.
    s.stored = store.HasKey(kLanguageKey) ? ParseLanguage(store.GetString(kLanguageKey)) : std::nullopt;
}

}  // namespace

std::string_view LanguageCode(Language language) {
    return language == Language::English ? "en" : "zh";
}

std::optional<Language> ParseLanguage(std::string_view code) {
    if (code == "zh") return Language::Chinese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

Language CurrentLanguage() {
    LoadIfNeeded();
    const LanguageState& s = State();
    if (s.overridden) return *s.overridden;
    if (s.stored) return *s.stored;
    return Language::Chinese;
}

bool LanguageWasChosen() {
    LoadIfNeeded();
    return State().overridden.has_value() || State().stored.has_value();
}

void ChooseLanguage(Language language) {
    LoadIfNeeded();
    LanguageState& s = State();
    // Taken before the override is dropped: with English overriding a stored Chinese, choosing
    // Chinese changes what is shown and must be announced, although the stored value stays the
    // same.
    const Language before = CurrentLanguage();
    s.overridden.reset();
    s.stored = language;
    auto& store = platform::SettingsStore::Instance();
    store.SetString(kLanguageKey, LanguageCode(language));
    store.Save();
    if (language != before) LanguageChanged().Invoke(language);
}

void OverrideLanguage(std::optional<Language> language) {
    const Language before = CurrentLanguage();
    // An empty value lifts the override, and the stored choice or the fallback applies again.
    State().overridden = language;
    const Language now = CurrentLanguage();
    if (now != before) LanguageChanged().Invoke(now);
}

void ReloadLanguage() {
    const Language before = CurrentLanguage();
    // Clearing the flag makes the next CurrentLanguage() read the store anew; an override stays in
    // force.
    State().loaded = false;
    const Language now = CurrentLanguage();
    if (now != before) LanguageChanged().Invoke(now);
}

ListenerList<Language>& LanguageChanged() {
    static ListenerList<Language> listeners;
    return listeners;
}
