/*
 * Turns pointer, selection and move events into a state, a tint and the next control to focus.
 * Pointer and selection handlers adjust counters and flags; the state is derived from these on
 * demand, and OnFrame turns it into a colour for the graphic. Enabled objects sit in one shared
 * list, which OnEnable and OnDisable maintain and the directional search walks. A move hands the
 * object it found to the event system, and OnSelect and OnDeselect record who holds the selection.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/NavigationScope.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

constexpr float kMinPressedFlash = 0.1f;  // real seconds

// A function-local static is built on first use, so the list exists whenever the first object
// enables itself.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}

Color MoveColorTowards(Color from, Color to, float step) {
    return {MoveTowards(from.r, to.r, step), MoveTowards(from.g, to.g, step), MoveTowards(from.b, to.b, step),
            MoveTowards(from.a, to.a, step)};
}

// The point of `bounds` facing `dir` (a unit vector), on its edge.
Vec2 EdgePoint(const Rect& bounds, Vec2 dir) {
    const Vec2 c = bounds.Center();
    const float hx = bounds.width * 0.5f, hy = bounds.height * 0.5f;
    // Distances along `dir` to the side edges and to the top or bottom edge; the smaller one is
    // where the ray leaves the rectangle. For a 200 by 50 rectangle and dir (1, 0), tx is 100 and
    // ty is 1e30, so the point lies 100 to the right of the centre. The 1e30 marks an edge the ray
    // does not reach and avoids a division by zero.
    const float tx = std::fabs(dir.x) > 1e-6f ? hx / std::fabs(dir.x) : 1e30f;
    const float ty = std::fabs(dir.y) > 1e-6f ? hy / std::fabs(dir.y) : 1e30f;
    return c + dir * std::min(tx, ty);
}

Rect ScreenBoundsOf(const Selectable& s) {
    auto* rt = s.GetComponent<RectTransform>();
    if (rt != nullptr) return rt->ScreenBounds();
    const Vec2 p = s.object().transform.position();
    // Without a RectTransform the object counts as a rectangle of zero size at its position.
    return {p.x, p.y, 0.0f, 0.0f};
}

}  // namespace

Selectable::~Selectable() {
    // Erasing here as well keeps a dangling pointer out of the list if OnDisable did not run;
    // erasing an absent pointer does nothing.
    std::erase(Registry(), this);
}

const std::vector<Selectable*>& Selectable::AllSelectables() {
    return Registry();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(object());
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    // Counts instead of flags let pointers overlap: with two fingers down, lifting one leaves 1
    // and the state stays Pressed.
    if (pointersDown_ > 0 || pressedFlash_ > 0.0f) return State::Pressed;
    if (pointersInside_ > 0) return State::Highlighted;
    if (hasSelection_) return State::Selected;
    return State::Normal;
}

Color Selectable::TargetTint() const {
    switch (currentState()) {
        case State::Disabled:
            return colors.disabledColor;
        case State::Pressed:
            return colors.pressedColor;
        case State::Highlighted:
            return colors.highlightedColor;
        case State::Selected:
            return colors.selectedColor;
        case State::Normal:
            break;
    }
    return colors.normalColor;
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

RectTransform* Selectable::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&object());
}

void Selectable::OnEnable() {
    // The search keeps a repeated enable from listing the object twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    // Makes the next OnFrame jump to the current colour instead of fading from a stale one.
    tintKnown_ = false;
    if (EventSystem* es = EventSystem::current();
        es != nullptr && es->currentSelectedGameObject() == &object()) {
        // Picks up a selection that was made or kept while this object was disabled, since
        // OnDisable cleared the flag.
        hasSelection_ = true;
    }
}

void Selectable::OnDisable() {
    std::erase(Registry(), this);
    // Counts left standing would show the control as hovered or held when it is enabled again.
    pointersInside_ = pointersDown_ = 0;
    hasSelection_ = false;
    pressedFlash_ = 0.0f;
    if (Graphic* g = graphic()) g->SetStateTint(colors.normalColor);
}

void Selectable::OnFrame() {
    pressedFlash_ = std::max(0.0f, pressedFlash_ - Time::unscaledDeltaTime);
    const Color target = TargetTint();
    if (!tintKnown_ || colors.fadeDuration <= 0.0f) {
        tint_ = target;
        tintKnown_ = true;
    } else {
        // The step is the share of a full 0 to 1 change that fits in this frame: with a 0.1 s fade
        // and a 0.02 s frame it is 0.2, so a full change takes five frames and a smaller one
        // fewer.
        tint_ = MoveColorTowards(tint_, target, Time::unscaledDeltaTime / colors.fadeDuration);
    }
    if (Graphic* g = graphic()) g->SetStateTint(tint_);
}

// Long enough to be seen even with instant fades.
void Selectable::FlashPressed() {
    pressedFlash_ = std::max(colors.fadeDuration, kMinPressedFlash);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    ++pointersInside_;
}
void Selectable::OnPointerExit(PointerEventData&) {
    // The floor absorbs an exit whose enter was already wiped by OnDisable; a negative count would
    // swallow the next enter.
    pointersInside_ = std::max(0, pointersInside_ - 1);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable() && navigation.mode != Navigation::Mode::None && eventData.eventSystem != nullptr) {
        eventData.eventSystem->SetSelectedGameObject(&object());
    }
    // Counted even when the control is not interactable, so that the matching release balances.
    // The state still reads Disabled then, because currentState tests that first.
    ++pointersDown_;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointersDown_ = std::max(0, pointersDown_ - 1);
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
}
void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
}

void Selectable::OnMove(AxisEventData& eventData) {
    Selectable* next = nullptr;
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            next = FindSelectableOnLeft();
            break;
        case MoveDirection::Right:
            next = FindSelectableOnRight();
            break;
        case MoveDirection::Up:
            next = FindSelectableOnUp();
            break;
        case MoveDirection::Down:
            next = FindSelectableOnDown();
            break;
        case MoveDirection::None:
            break;
    }
    // The event is marked used only when the selection is handed on; with no target it stays
    // unused.
    if (next != nullptr && eventData.eventSystem != nullptr) {
        eventData.eventSystem->SetSelectedGameObject(&next->object());
        eventData.Use();
    }
}

namespace {
// Walks up the parents from `o`; the root counts as being under itself.
bool IsUnder(const Object& o, const Object& root) {
    for (const Object* p = &o; p != nullptr; p = p->parent()) {
        if (p == &root) return true;
    }
    return false;
}
}  // namespace

Selectable* Selectable::FindSelectable(Vec2 screenDirection) const {
    const Vec2 dir = screenDirection.Normalized();
    if (dir == Vec2{}) return nullptr;
    const Rect own = ScreenBoundsOf(*this);
    const Vec2 from = EdgePoint(own, dir);
    // What lies straight ahead (its rectangle overlapping this one's across the direction) is
    // preferred to what lies off to a side, however near: left from a button goes to the button
    // beside it, not to one above it that happens to be closer.
    const bool horizontal = std::fabs(dir.x) >= std::fabs(dir.y);
    const auto ahead = [&](const Rect& r) {
        // The comparisons are strict, so rectangles that merely touch do not overlap. Moving
        // sideways from one that spans y 100 to 150, a candidate at 140 to 190 is ahead and one at
        // 150 to 200 is not.
        return horizontal ? r.y < own.yMax() && r.yMax() > own.y : r.x < own.xMax() && r.xMax() > own.x;
    };
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    bool bestAhead = false;
    const NavigationScope* scope = NavigationScope::Of(object());
    for (Selectable* s : Registry()) {
        if (s == this || s->IsDestroyed() || !s->IsActiveAndEnabled() || !s->IsInteractable() ||
            s->navigation.mode == Navigation::Mode::None) {
            continue;
        }
        // Within a scope, candidates are limited to the scope's object and its descendants;
        // without one, the whole list competes.
        if (scope != nullptr && !IsUnder(s->object(), scope->object())) continue;
        const Rect bounds = ScreenBoundsOf(*s);
        const Vec2 to = bounds.Center() - from;
        const float along = Vec2::Dot(dir, to);
        // Drops candidates whose centre is level with or behind the facing edge. Scores are
        // therefore positive, and bestScore can start at 0.
        if (along <= 0.0f) continue;
        // `along` is distance times cosine, so this amounts to cosine / distance. Moving right, an
        // offset of (100, 0) scores 100 / 10000 = 0.01 and one of (100, 100) scores 100 / 20000 =
        // 0.005. The floor bounds the divisor when the centre almost touches the edge point.
        const float score = along / std::max(to.LengthSquared(), 1e-6f);
        const bool isAhead = ahead(bounds);
        // A candidate ahead replaces one that is not, whatever their scores. Within the same group
        // the higher score wins, and a tie keeps the one enabled earlier.
        if ((isAhead && !bestAhead) || (isAhead == bestAhead && score > bestScore)) {
            bestScore = score;
            best = s;
            bestAhead = isAhead;
        }
    }
    return best;
}

namespace {
// Explicit is not listed because the callers deal with it before asking; None falls through to
// false.
bool Allows(Navigation::Mode mode, bool horizontal) {
    return mode == Navigation::Mode::Automatic || (horizontal && mode == Navigation::Mode::Horizontal) ||
           (!horizontal && mode == Navigation::Mode::Vertical);
}
}  // namespace

Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.Get();
    return Allows(navigation.mode, true) ? FindSelectable({-1.0f, 0.0f}) : nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.Get();
    return Allows(navigation.mode, true) ? FindSelectable({1.0f, 0.0f}) : nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.Get();
    // Screen y grows downwards, so up is -1.
    return Allows(navigation.mode, false) ? FindSelectable({0.0f, -1.0f}) : nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.Get();
    return Allows(navigation.mode, false) ? FindSelectable({0.0f, 1.0f}) : nullptr;
}

}  // namespace platform
