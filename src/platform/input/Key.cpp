/*
 * Converts between keys, their names and SDL scancodes using one table whose row number is the
 * key's numeric value. Finding a key by name walks the table, while finding one by scancode uses a
 * reverse table derived from it. Input that matches nothing gives an empty name or no key.
 */
#include "platform/input/Key.h"

#include <array>

#include "platform/input/ControlPath.h"

namespace platform {
namespace {

struct KeyEntry {
    std::string_view name;
    SDL_Scancode scancode;
};

constexpr std::array<KeyEntry, kKeyCount> kKeys{{
#define QITIAN_KEY_ENTRY(e, n, s) {n, s},
    QITIAN_KEYS(QITIAN_KEY_ENTRY)
#undef QITIAN_KEY_ENTRY
}};

// Scancodes are small integers; one table answers any of them in constant time.
std::array<std::int16_t, SDL_NUM_SCANCODES> BuildScancodeTable() {
    std::array<std::int16_t, SDL_NUM_SCANCODES> table{};
    // -1 marks a scancode without a key; 0 cannot, because it is a valid row.
    table.fill(-1);
    for (int i = 0; i < kKeyCount; ++i)
        table[kKeys[static_cast<std::size_t>(i)].scancode] = static_cast<std::int16_t>(i);
    return table;
}

}  // namespace

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kKeys.size() ? kKeys[i].name : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i) {
        if (EqualsIgnoreCase(kKeys[static_cast<std::size_t>(i)].name, name)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

std::optional<Key> KeyFromScancode(SDL_Scancode scancode) {
    // Built on the first call and kept for the rest of the run.
    static const auto table = BuildScancodeTable();
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return std::nullopt;
    const int k = table[static_cast<std::size_t>(scancode)];
    if (k < 0) return std::nullopt;
    return static_cast<Key>(k);
}

}  // namespace platform
