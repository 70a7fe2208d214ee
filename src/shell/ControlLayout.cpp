/*
 * Decides which controls a battle gets from two sources: a value held in memory for this run and
 * the text in the settings store. BattleControlLayout asks the first and falls back to the second,
 * whose text goes through ParseControlLayout. Setting the override leaves the store untouched.
 */
#include "shell/ControlLayout.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SettingsStore.h"

namespace {

std::optional<ControlLayout> runOverride;
// The last unusable stored value warned about: every battle start reads the store again, and one
// warning a value is enough.
std::string lastWarnedValue;

}  // namespace

std::string_view ControlLayoutName(ControlLayout layout) {
    return layout == ControlLayout::Keyboard ? "keyboard" : "touch";
}

// The match is exact, capitals included: "Touch" gives nothing, which StoredControlLayout turns
// into a warning and the touch layout.
std::optional<ControlLayout> ParseControlLayout(std::string_view name) {
    if (name == "touch") return ControlLayout::Touch;
    if (name == "keyboard") return ControlLayout::Keyboard;
    return std::nullopt;
}

ControlLayout StoredControlLayout() {
    const auto& store = platform::SettingsStore::Instance();
    if (!store.HasKey(kControlLayoutKey)) return ControlLayout::Touch;
    const std::string stored = store.GetString(kControlLayoutKey);
    if (const auto layout = ParseControlLayout(stored)) return *layout;
    if (stored != lastWarnedValue) {
        platform::Log::Warning(
            "settings: \"{}\" is \"{}\", not \"touch\" or \"keyboard\"; using the touch layout",
            kControlLayoutKey, stored);
        // Only the latest bad value is remembered, so reading "a", "a", "b", "a" warns three
        // times.
        lastWarnedValue = stored;
    }
    return ControlLayout::Touch;
}

void StoreControlLayout(ControlLayout layout) {
    auto& store = platform::SettingsStore::Instance();
    store.SetString(kControlLayoutKey, ControlLayoutName(layout));
    store.Save();
}

void SetControlLayoutOverride(std::optional<ControlLayout> layout) {
    runOverride = layout;
}

ControlLayout BattleControlLayout() {
    return runOverride ? *runOverride : StoredControlLayout();
}
