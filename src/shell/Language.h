#pragma once
// The language a player reads the game in: 中文 (the default) or English. It is stored in the
// settings store ("Language": "zh" or "en"), can be overridden for one run (`--lang`), and changes
// at once: whatever shows a text listens to `LanguageChanged()` and writes itself again.
//
// The game's log lines are not translated; they stay as they are in every language.

#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/ListenerList.h"

enum class Language : std::uint8_t { Chinese, English };

inline constexpr std::string_view kLanguageKey = "Language";

// "zh" / "en", as stored and as `--lang` takes them.
std::string_view LanguageCode(Language language);
std::optional<Language> ParseLanguage(std::string_view code);

// The language of this run: the override if one was given, else the stored choice, else Chinese.
Language CurrentLanguage();
// The player's choice: stored, saved, and told to every listener at once. It also ends a
// `--lang` override, since the player has now chosen.
void ChooseLanguage(Language language);
// For one run only (`--lang`); nothing is stored.
void OverrideLanguage(std::optional<Language> language);
// Whether the player (or `--lang`) has ever chosen: a game without a Chinese font reads English
// until somebody chooses otherwise.
bool LanguageWasChosen();
// Reads the stored choice again (after the store was opened, or reset to defaults).
void ReloadLanguage();

// Raised after the language changed, with the new one.
ListenerList<Language>& LanguageChanged();
