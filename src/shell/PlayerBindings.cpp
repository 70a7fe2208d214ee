/*
 * Lets the player move battle actions to other controls. A table of rows is matched to binding
 * indices in the game's default action map; Rebind() checks a wanted path, swaps with the row that
 * already uses it, and Store() writes the overrides as one text to the settings. Current() parses
 * that text back and caches the result, which the lookups and ApplyBindingOverrides() read.
 * Store() raises BindingsChanged() after each write.
 */
#include "shell/PlayerBindings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SettingsStore.h"
#include "platform/input/ControlPath.h"
#include "platform/input/InputActionAsset.h"
#include "shell/ControlNames.h"
#include "shell/PlayerInputDefinition.h"
#include "shell/text/Texts.h"

using platform::ControlRef;
using platform::DeviceLayout;

namespace {

// What the 操作 page tells a player whose key cannot be taken.
constexpr TextId kFixedKey = TextId::RebindFixedKey;
constexpr TextId kWrongDevice = TextId::RebindWrongDevice;
constexpr TextId kNotAButton = TextId::RebindNotAButton;

constexpr std::string_view kMapName = "PlayerInput";
// FindBinding() filters by these group names; a row whose group does not match the definition gets
// index -1 and cannot be rebound.
constexpr std::string_view kKeyboardGroup = "Keyboard&Mouse";
constexpr std::string_view kGamepadGroup = "Gamepad";
constexpr std::string_view kJoystickGroup = "Joystick";

using Pad = RebindRow::Pad;
// A row's position here is its number in the slot arrays, in Override and in the public functions.
// The stored text uses action names instead, so reordering the rows keeps saved overrides valid,
// while renaming an action loses them.
constexpr RebindRow kRows[] = {
    {"向左", "Move", "left", Pad::Fixed, TextId::ActionLeft},
    {"向右", "Move", "right", Pad::Fixed, TextId::ActionRight},
    {"奔跑", "Run", {}, Pad::Plain, TextId::ActionRun},
    {"跳跃", "Jump", {}, Pad::Plain, TextId::ActionJump},
    {"闪避", "Evade", {}, Pad::Plain, TextId::ActionEvade},
    {"垫步", "Appel", {}, Pad::Plain, TextId::ActionAppel},
    {"普通攻击", "NormalAttack", {}, Pad::Plain, TextId::ActionAttack},
    {"棍花 / 格挡", "Flower", {}, Pad::None, TextId::ActionFlower},
    {"定身法", "Fashu1", {}, Pad::WithModifier, TextId::ActionImmobilize},
    {"磐石法", "Fashu2", {}, Pad::WithModifier, TextId::ActionRockSolid},
    {"饮酒", "Drink", {}, Pad::Plain, TextId::ActionDrink},
    {"暂停", "Esc", {}, Pad::Plain, TextId::ActionPause},
    {"技能球 1", "One", {}, Pad::None, TextId::ActionBallSlot, 1},
    {"技能球 2", "Two", {}, Pad::None, TextId::ActionBallSlot, 2},
    {"技能球 3", "Three", {}, Pad::None, TextId::ActionBallSlot, 3},
    {"技能球 4", "Four", {}, Pad::None, TextId::ActionBallSlot, 4},
    {"技能球 5", "Five", {}, Pad::None, TextId::ActionBallSlot, 5},
    {"技能球 6", "Six", {}, Pad::None, TextId::ActionBallSlot, 6},
    {"技能球 7", "Seven", {}, Pad::None, TextId::ActionBallSlot, 7},
    {"技能球 8", "Eight", {}, Pad::None, TextId::ActionBallSlot, 8},
    {"技能球 9", "Nine", {}, Pad::None, TextId::ActionBallSlot, 9},
    {"技能球 10", "Ten", {}, Pad::None, TextId::ActionBallSlot, 10},
};
constexpr int kRowCount = static_cast<int>(std::size(kRows));

// Keys and buttons the game reads itself, outside the battle map.
constexpr std::string_view kReserved[] = {
    "<Keyboard>/escape", "<Keyboard>/b",         "<Keyboard>/n",  "<Keyboard>/m",
    "<Keyboard>/tab",    "<Keyboard>/backspace", "<Keyboard>/f3", "<Gamepad>/select",
};

DeviceLayout LayoutOf(BindingDevice device) {
    return device == BindingDevice::Keyboard ? DeviceLayout::Keyboard : DeviceLayout::Gamepad;
}

// This word is part of each stored entry's name, so changing it would make saved overrides
// unreadable.
std::string_view DeviceWord(BindingDevice device) {
    return device == BindingDevice::Keyboard ? "Keyboard" : "Gamepad";
}

// The game's own definition, read for the default paths and the binding indices (the same in
// every copy the builder makes).
const platform::InputActionMap& DefaultMap() {
    // Built on first use and kept until the program ends, since the indices in Slots() refer to
    // its binding list.
    static const std::unique_ptr<platform::InputActionAsset> asset = BuildPlayerInputControlAsset();
    return *asset->FindActionMap(kMapName, true);
}

// Positions in DefaultMap()'s binding list, one per row of kRows, with -1 where the row has no
// such binding.
struct SlotIndices {
    std::array<int, kRowCount> keyboard{};
    std::array<int, kRowCount> pad{};
    std::array<int, kRowCount> modifier{};  // the modifier part of a WithModifier row
};

// Returns the first binding of an action in a device group, or -1. An empty part asks for a plain
// binding and passes over composite parts; "left" asks for just that part of "Move". A second
// binding of the same action stays outside the rows, and IsFixedlyBound() then protects its
// control.
int FindBinding(std::string_view action, std::string_view group, std::string_view part) {
    const auto& bindings = DefaultMap().bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const platform::InputBinding& b = bindings[i];
        if (b.isComposite || !platform::EqualsIgnoreCase(b.action, action) || !b.InGroup(group)) continue;
        const bool partMatches = part.empty()
                                     ? !b.isPartOfComposite
                                     : b.isPartOfComposite && platform::EqualsIgnoreCase(b.name, part);
        if (partMatches) return static_cast<int>(i);
    }
    return -1;
}

const SlotIndices& Slots() {
    static const SlotIndices slots = [] {
        SlotIndices s;
        for (int r = 0; r < kRowCount; ++r) {
            const RebindRow& row = kRows[r];
            const auto i = static_cast<std::size_t>(r);
            s.keyboard[i] = FindBinding(row.action, kKeyboardGroup, row.keyboardPart);
            s.modifier[i] = -1;
            switch (row.pad) {
                case Pad::None:
                    s.pad[i] = -1;
                    break;
                // A Fixed row gets an index so that its control can be shown; Rebindable() still
                // refuses it on the pad.
                case Pad::Fixed:
                    s.pad[i] = FindBinding(row.action, kJoystickGroup, {});
                    break;
                case Pad::Plain:
                    s.pad[i] = FindBinding(row.action, kGamepadGroup, {});
                    break;
                case Pad::WithModifier:
                    // A spell's pad binding has two parts. The button can be changed, while the
                    // modifier's index serves BoundRowName() for display.
                    s.pad[i] = FindBinding(row.action, kGamepadGroup, "binding");
                    s.modifier[i] = FindBinding(row.action, kGamepadGroup, "modifier");
                    break;
            }
        }
        return s;
    }();
    return slots;
}

int SlotIndex(int row, BindingDevice device) {
    // An out-of-range row gives the same -1 as a missing binding, so callers need to test only the
    // sign.
    if (row < 0 || row >= kRowCount) return -1;
    const auto i = static_cast<std::size_t>(row);
    return device == BindingDevice::Keyboard ? Slots().keyboard[i] : Slots().pad[i];
}

bool Rebindable(int row, BindingDevice device) {
    // Must come first: it also rules out rows outside the table, which kRows[row] below would read
    // past.
    if (SlotIndex(row, device) < 0) return false;
    return device == BindingDevice::Keyboard || kRows[row].pad == Pad::Plain ||
           kRows[row].pad == Pad::WithModifier;
}

// The one control a path names, when it is a control of `device`'s kind.
std::optional<ControlRef> SingleControl(std::string_view path, BindingDevice device) {
    const platform::ResolvedPath resolved = platform::ResolveControlPath(path);
    // A path that resolves to several controls is turned down just like one that resolves to none.
    if (!resolved.ok() || resolved.controls.size() != 1) return std::nullopt;
    const ControlRef ref = resolved.controls.front();
    // On the pad side this accepts Gamepad controls only; a Joystick control has another layout
    // and is refused.
    if (ref.layout != LayoutOf(device)) return std::nullopt;
    return ref;
}

bool IsReserved(ControlRef ref) {
    return std::any_of(std::begin(kReserved), std::end(kReserved), [&](std::string_view p) {
        const auto r = platform::ResolveControlPath(p);
        // Compares resolved controls, not text, so a different spelling of a reserved path is
        // caught as well.
        return r.ok() && r.controls.front() == ref;
    });
}

// Held by one of the map's bindings that no row changes (the arrows, the spells' modifier).
bool IsFixedlyBound(ControlRef ref, BindingDevice device) {
    const auto& bindings = DefaultMap().bindings();
    const std::string_view group = device == BindingDevice::Keyboard ? kKeyboardGroup : kGamepadGroup;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const platform::InputBinding& b = bindings[i];
        if (b.isComposite || !b.InGroup(group)) continue;
        const int index = static_cast<int>(i);
        // A binding that belongs to a row can be moved away, so its default control is not fixed;
        // Rebind() settles a clash there by swapping. The modifier slots are not looked at, which
        // is why the spells' modifier counts as fixed.
        const bool isSlot =
            std::any_of(Slots().keyboard.begin(), Slots().keyboard.end(),
                        [&](int s) { return s == index; }) ||
            std::any_of(Slots().pad.begin(), Slots().pad.end(), [&](int s) { return s == index; });
        if (isSlot) continue;
        const auto r = platform::ResolveControlPath(b.path);
        if (r.ok() && std::find(r.controls.begin(), r.controls.end(), ref) != r.controls.end()) return true;
    }
    return false;
}

// A button, or a trigger (an axis of its own that rests at 0): what a press can drive.
bool IsButtonLike(ControlRef ref) {
    const platform::ControlDef& def =
        platform::GetLayout(ref.layout).controls[static_cast<std::size_t>(ref.control)];
    // An axis from 0 to 1 with no derivation passes, while one from -1 to 1 fails on its minimum.
    return def.kind == platform::ControlKind::Button ||
           (def.kind == platform::ControlKind::Axis && def.derive == platform::Derive::None &&
            def.minValue >= 0.0f);
}

// Why `path` cannot be bound on `device`; empty when it can.
std::string Refusal(std::string_view path, BindingDevice device, std::optional<ControlRef>& ref) {
    // Set before any check, because the later ones dereference it and because ParseEntry() tells a
    // wrong device (ref empty) from the other refusals by it.
    ref = SingleControl(path, device);
    const std::string name = ControlDisplayName(path);
    if (!ref) return fmt::format(fmt::runtime(Tr(kWrongDevice)), name);
    if (IsReserved(*ref) || IsFixedlyBound(*ref, device))
        return fmt::format(fmt::runtime(Tr(kFixedKey)), name);
    if (!IsButtonLike(*ref)) return fmt::format(fmt::runtime(Tr(kNotAButton)), name);
    return {};
}

// ---- The stored overrides ------------------------------------------------------------------------

struct Override {
    // ParseEntry() and Rebind() let only rebindable rows in, so EntryName() can index the table
    // without a check.
    int row = -1;
    BindingDevice device = BindingDevice::Keyboard;
    std::string path;
};

// Gives the name used in the store, such as "Move.left@Keyboard" or "Jump@Gamepad". The part is
// needed on the keyboard, where two rows share the action "Move". ParseEntry() compares against
// the same names, so writing and reading cannot drift apart.
std::string EntryName(int row, BindingDevice device) {
    const RebindRow& r = kRows[row];
    if (device == BindingDevice::Keyboard && !r.keyboardPart.empty())
        return fmt::format("{}.{}@{}", r.action, r.keyboardPart, DeviceWord(device));
    return fmt::format("{}@{}", r.action, DeviceWord(device));
}

struct Parsed {
    // Tells "nothing parsed yet" from an empty text already parsed, which would otherwise look the
    // same.
    bool valid = false;
    std::string raw;
    std::vector<Override> list;
};

// Entries already warned about: every new definition reads the overrides again.
std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> warned;
    return warned;
}

void WarnOnce(std::string_view entry, std::string_view why) {
    // emplace() reports false for an entry already in the set, and the call ends without a log
    // line.
    if (!Warned().emplace(entry).second) return;
    platform::Log::Warning("settings: binding override \"{}\" ignored: {}; the action keeps its own binding",
                           entry, why);
}

// Splits an entry such as "Jump@Keyboard=<Keyboard>/space" into the name before the '=' and the
// path after it. A bad entry is warned about and yields nothing, so the rest of the stored list
// still counts.
std::optional<Override> ParseEntry(std::string_view entry) {
    const auto at = entry.find('@');
    const auto eq = entry.find('=');
    if (at == std::string_view::npos || eq == std::string_view::npos || eq < at) {
        WarnOnce(entry, "not written Action@Device=path");
        return std::nullopt;
    }
    const std::string_view name = entry.substr(0, eq);
    const std::string_view path = entry.substr(eq + 1);
    int row = -1;
    BindingDevice device = BindingDevice::Keyboard;
    for (int r = 0; r < kRowCount && row < 0; ++r) {
        for (BindingDevice d : {BindingDevice::Keyboard, BindingDevice::Gamepad}) {
            // Testing Rebindable() here keeps a hand-edited entry from changing a fixed row.
            if (Rebindable(r, d) && platform::EqualsIgnoreCase(EntryName(r, d), name)) {
                row = r;
                device = d;
                break;
            }
        }
    }
    if (row < 0) {
        WarnOnce(entry, "no rebindable action of that name and device");
        return std::nullopt;
    }
    // Checked ahead of Refusal(), which would report an unresolvable path as a control of another
    // device.
    if (!platform::ResolveControlPath(path).ok()) {
        WarnOnce(entry, "the path names no control");
        return std::nullopt;
    }
    std::optional<ControlRef> ref;
    // The text in why is translated for the player, so it is only tested for being empty and the
    // log gets its own wording.
    if (const std::string why = Refusal(path, device, ref); !why.empty()) {
        WarnOnce(entry, ref ? "a fixed key or not a button" : "a control of another device");
        return std::nullopt;
    }
    return Override{row, device, std::string(path)};
}

// Fetches the stored text on every call and parses it only when it differs from the cached one, so
// a change to the store is noticed without a signal. The returned reference is the cache itself,
// whose list is rebuilt after such a change; a caller that means to edit the list must work on a
// copy.
const Parsed& Current() {
    static Parsed cache;
    const auto& store = platform::SettingsStore::Instance();
    const std::string raw = store.GetString(kBindingOverridesKey);
    if (cache.valid && cache.raw == raw) return cache;
    cache.valid = true;
    cache.raw = raw;
    cache.list.clear();
    std::string_view rest = raw;
    while (!rest.empty()) {
        const auto semi = rest.find(';');
        // Without a further ';' the count is npos and substr() takes all that is left. In "a;;b"
        // the middle entry is empty and skipped.
        const std::string_view entry = rest.substr(0, semi);
        if (!entry.empty()) {
            if (auto o = ParseEntry(entry)) {
                // A later entry for the same binding replaces an earlier one.
                std::erase_if(cache.list,
                              [&](const Override& x) { return x.row == o->row && x.device == o->device; });
                cache.list.push_back(std::move(*o));
            }
        }
        // Needed before the next line: npos + 1 wraps to 0, nothing would be removed and the loop
        // would never end.
        if (semi == std::string_view::npos) break;
        rest.remove_prefix(semi + 1);
    }
    return cache;
}

// The pointer leads into the given list and is valid only until that list changes.
const Override* Find(const std::vector<Override>& list, int row, BindingDevice device) {
    for (const Override& o : list) {
        if (o.row == row && o.device == device) return &o;
    }
    return nullptr;
}

void Store(std::vector<Override> list) {
    // A fixed order gives the same overrides the same text, whichever was set first.
    std::sort(list.begin(), list.end(), [](const Override& a, const Override& b) {
        return a.row != b.row ? a.row < b.row : a.device < b.device;
    });
    std::string raw;
    for (const Override& o : list) {
        if (!raw.empty()) raw += ';';
        raw += EntryName(o.row, o.device) + "=" + o.path;
    }
    auto& store = platform::SettingsStore::Instance();
    if (raw.empty())
        store.DeleteKey(kBindingOverridesKey);
    else
        store.SetString(kBindingOverridesKey, raw);
    store.Save();
    // Raised after the new text is in the store, so a listener that calls BoundPath() already gets
    // the new control.
    BindingsChanged().Invoke();
}

// Sets (or, back at the default, drops) the override of one binding.
void Put(std::vector<Override>& list, int row, BindingDevice device, const std::string& path) {
    // Removing the old entry first keeps at most one override per binding. A path equal to the
    // default is then not added, so moving a key back leaves nothing in the store.
    std::erase_if(list, [&](const Override& o) { return o.row == row && o.device == device; });
    if (!platform::EqualsIgnoreCase(path, DefaultPath(row, device))) list.push_back({row, device, path});
}

bool SameControl(std::string_view a, std::string_view b) {
    const auto ra = platform::ResolveControlPath(a);
    const auto rb = platform::ResolveControlPath(b);
    // Two paths that both fail to resolve do not count as the same control.
    return ra.ok() && rb.ok() && ra.controls == rb.controls;
}

}  // namespace

bool IsRebindable(int row, BindingDevice device) {
    return Rebindable(row, device);
}

std::span<const RebindRow> RebindRows() {
    return kRows;
}

// The part tells the two "Move" rows apart; an empty part matches neither of them and gives -1.
int FindRebindRow(std::string_view action, std::string_view keyboardPart) {
    for (int r = 0; r < kRowCount; ++r) {
        if (platform::EqualsIgnoreCase(kRows[r].action, action) &&
            platform::EqualsIgnoreCase(kRows[r].keyboardPart, keyboardPart))
            return r;
    }
    return -1;
}

std::string DefaultPath(int row, BindingDevice device) {
    const int index = SlotIndex(row, device);
    // An empty path stands for "no such binding", and BoundRowName() turns it into an empty name.
    return index < 0 ? std::string() : DefaultMap().bindings()[static_cast<std::size_t>(index)].path;
}

std::string BoundPath(int row, BindingDevice device) {
    if (const Override* o = Find(Current().list, row, device)) return o->path;
    return DefaultPath(row, device);
}

std::string BoundControlName(std::string_view action, BindingDevice device) {
    // On the keyboard this action is spread over two rows, so both keys are named, left before
    // right.
    if (device == BindingDevice::Keyboard && platform::EqualsIgnoreCase(action, "Move")) {
        return ControlDisplayName(BoundPath(FindRebindRow("Move", "left"), device)) + " / " +
               ControlDisplayName(BoundPath(FindRebindRow("Move", "right"), device));
    }
    return BoundRowName(FindRebindRow(action), device);
}

std::string ShownRowName(int row) {
    if (row < 0 || row >= kRowCount) return {};
    const RebindRow& r = kRows[row];
    // The ball rows share one text that takes their number, so the row for "Three" fills in 3.
    if (r.slot > 0) return fmt::format(fmt::runtime(Tr(r.shown)), r.slot);
    return Tr(r.shown);
}

std::string BoundRowName(int row, BindingDevice device) {
    // The range check lets the -1 of a failed FindRebindRow() through as an empty name.
    const std::string path = row < 0 || row >= kRowCount ? std::string() : BoundPath(row, device);
    if (path.empty()) return {};
    std::string name = ControlDisplayName(path);
    if (device == BindingDevice::Gamepad && kRows[row].pad == Pad::WithModifier) {
        const int modifier = Slots().modifier[static_cast<std::size_t>(row)];
        // The modifier's name comes from the default map, because no row can rebind it.
        if (modifier >= 0)
            name = ControlDisplayName(DefaultMap().bindings()[static_cast<std::size_t>(modifier)].path) +
                   " + " + name;
    }
    return name;
}

// Checks the row, then the path, and only then changes anything. If jump is on key X and evade on
// key Y, moving jump to Y stores Y for jump and X for evade and reports evade's row as swapped.
RebindOutcome Rebind(int row, BindingDevice device, std::string_view path) {
    RebindOutcome outcome;
    if (!Rebindable(row, device)) {
        outcome.kind = RebindOutcome::Kind::Refused;
        outcome.why = Tr(TextId::RebindNotRebindable);
        return outcome;
    }
    std::optional<ControlRef> ref;
    if (std::string why = Refusal(path, device, ref); !why.empty()) {
        outcome.kind = RebindOutcome::Kind::Refused;
        outcome.why = std::move(why);
        return outcome;
    }
    const std::string old = BoundPath(row, device);
    // The row already has this control: nothing is stored and no listener is called.
    if (SameControl(old, path)) return outcome;

    // A copy, because Current()'s list has to go on matching its cached text until Store() writes
    // the new one.
    std::vector<Override> list = Current().list;
    // A control already used by another action of this device swaps with it. On the pad a spell's
    // button is only pressed with the modifier held, so spells swap with spells, the rest with the
    // rest.
    const bool modifierRow = device == BindingDevice::Gamepad && kRows[row].pad == Pad::WithModifier;
    for (int other = 0; other < kRowCount; ++other) {
        if (other == row || !Rebindable(other, device)) continue;
        const bool otherModifier = device == BindingDevice::Gamepad && kRows[other].pad == Pad::WithModifier;
        // BoundPath() still answers from the stored state here, since the edits go to the copy.
        if (otherModifier != modifierRow || !SameControl(BoundPath(other, device), path)) continue;
        // The other row takes over the control given up here; if that is its own default, Put()
        // just drops its override.
        Put(list, other, device, old);
        outcome.kind = RebindOutcome::Kind::Swapped;
        outcome.swappedRow = other;
        break;
    }
    if (outcome.kind != RebindOutcome::Kind::Swapped) outcome.kind = RebindOutcome::Kind::Bound;
    Put(list, row, device, std::string(path));
    platform::Log::Info("改绑: {} ({}) {} -> {}", kRows[row].label, DeviceWord(device), old, path);
    Store(std::move(list));
    return outcome;
}

void ResetBindings() {
    platform::Log::Info("改绑: 恢复默认");
    // An empty list deletes the stored key, and the listeners are told even if no override was
    // set.
    Store({});
}

bool BindingsAreDefault() {
    return Current().list.empty();
}

void ApplyBindingOverrides(platform::InputActionAsset& asset) {
    platform::InputActionMap* map = asset.FindActionMap(kMapName);
    if (map == nullptr) return;
    // The list holds only current overrides, so without this a binding set back to its default
    // would keep its former control in an asset used before.
    map->RemoveAllBindingOverrides();
    for (const Override& o : Current().list)
        map->ApplyBindingOverride(SlotIndex(o.row, o.device), o.path);
}

platform::Notifier<>& BindingsChanged() {
    static platform::Notifier<> changed;
    return changed;
}
