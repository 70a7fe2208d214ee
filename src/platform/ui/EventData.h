#pragma once
// What the event system hands to handlers: the pointer that caused an event, the direction of a
// navigation move, or just the event system itself (select, deselect, submit, cancel).
//
// Pointer ids: the mouse is kMousePointerId; every finger on a touch screen is its own pointer, id =
// the finger's index (0, 1, ...), so several fingers press, drag and release independently.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class EventSystem;
class Object;

inline constexpr int kMousePointerId = -1;

enum class PointerButton { Left, Right, Middle };

struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    // Set by a handler that has dealt with the event (informational; delivery goes on).
    bool used = false;
    void Use() { used = true; }
};

struct PointerEventData : BaseEventData {
    int pointerId = kMousePointerId;
    Vec2 position{};       // screen pixels, origin top-left, y down
    Vec2 delta{};          // since the previous event of this pointer
    Vec2 pressPosition{};  // where the current (or last) press began
    PointerButton button = PointerButton::Left;
    bool pressed = false;   // between down and up
    bool dragging = false;  // moved while pressed with a drag handler
    bool eligibleForClick = false;
    // Objects involved: the topmost object under the pointer, the one that took the press (a
    // down handler, else a click handler above the hit), and the one receiving drags.
    Ref<Object> pointerEnter;
    Ref<Object> pointerPress;
    Ref<Object> rawPointerPress;
    Ref<Object> pointerDrag;
};

enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEventData : BaseEventData {
    Vec2 moveVector{};  // as the input gave it: y up
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace platform
