#pragma once
// The player's own bindings of the battle map: which controls the settings' 操作 page lets the
// player change, what each is bound to now, and the change itself (a control already used by
// another action of the same device swaps with it).
//
// The choice lives in the settings store under "BindingOverrides", one string of entries
// "Action@Device=path" (a Move direction as "Move.left@Keyboard"), separated by ';'. Only what
// differs from the game's own bindings is stored, so 恢复默认 deletes the key. An entry naming an
// unknown action, a path that names no control, a control of the wrong device or a fixed key is
// ignored with a warning (once per stored value): the action keeps its own binding.
//
// Every input definition of the game (PlayerInputControl) takes the overrides when it is made and
// again whenever they change, so a rebinding is live at once.
//
// Fixed, whatever is stored: Escape (pause and menu back), B, N and M (the training moves), Tab and
// Backspace (the lesson's skips), F3, the pad's select button (the lesson's skip), the arrow keys
// (moving, beside A / D), the left stick, and the right trigger as the spells' modifier.

#include <span>
#include <string>
#include <string_view>

#include "platform/input/Notifier.h"
#include "shell/text/TextId.h"

namespace platform {
class InputActionAsset;
}

enum class BindingDevice : unsigned char { Keyboard, Gamepad };

// One line of the 操作 page: an action, and which of its bindings each device's cell changes.
struct RebindRow {
    std::string_view label;         // "普通攻击"
    std::string_view action;        // "NormalAttack"
    std::string_view keyboardPart;  // the composite part for Move ("left", "right"), else empty
    // How the pad cell works: no pad binding, a fixed one (the stick), a plain button, or the
    // button of a modifier composite (the modifier stays the right trigger).
    enum class Pad : unsigned char { None, Fixed, Plain, WithModifier } pad = Pad::None;
    TextId shown = TextId::Count;  // the label the player reads (`label` is the log's)
    int slot = 0;                  // a ball slot's number, put into its label
};

// The row's label in the player's language ("Attack", "Ball 3").
std::string ShownRowName(int row);

inline constexpr std::string_view kBindingOverridesKey = "BindingOverrides";

std::span<const RebindRow> RebindRows();
// Row index of `action` (and `keyboardPart`, for Move); −1 when none.
int FindRebindRow(std::string_view action, std::string_view keyboardPart = {});

// The path the row's binding on `device` listens to now ("<Keyboard>/j"); empty when the row has
// none on that device. For a modifier row the button part.
std::string BoundPath(int row, BindingDevice device);
// The game's own path of that binding.
std::string DefaultPath(int row, BindingDevice device);
// In player words, for prompts: "J", "空格", "西键 X", "右扳机 RT + 西键 X"; Move on the keyboard is
// "A / D". Empty when the action has nothing on that device.
std::string BoundControlName(std::string_view action, BindingDevice device);
// The same for one row's binding (a Move direction alone: "A").
std::string BoundRowName(int row, BindingDevice device);
// Whether the row's control on `device` can be changed (the stick and rows without a pad binding
// cannot).
bool IsRebindable(int row, BindingDevice device);

struct RebindOutcome {
    enum class Kind : unsigned char { Bound, Swapped, Unchanged, Refused } kind = Kind::Unchanged;
    int swappedRow = -1;  // for Swapped: the row that took the old control
    std::string why;      // for Refused: what to tell the player
};
// Binds the row's control on `device` to `path` (a path of that device) and stores it at once.
RebindOutcome Rebind(int row, BindingDevice device, std::string_view path);
// Back to the game's own bindings (the stored overrides are deleted).
void ResetBindings();
// True when nothing differs from the game's own bindings.
bool BindingsAreDefault();

// Puts the current overrides on a definition built by BuildPlayerInputControlAsset().
void ApplyBindingOverrides(platform::InputActionAsset& asset);
// Told after every change made by Rebind or ResetBindings.
platform::Notifier<>& BindingsChanged();
