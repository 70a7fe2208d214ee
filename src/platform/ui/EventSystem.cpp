/*
 * Turns pointer positions and navigation input into handler calls on UI objects. Each pointer call
 * finds its slot in pointers_, raycasts for the topmost object, brings the hover chain up to date,
 * and then delivers down, drag, up or click from the press recorded in that slot. Navigation,
 * submit and cancel start from selected_ instead, and selection changes pass through
 * SetSelectedGameObject, which refuses nested calls. OnFrame only repeats a held direction.
 * Handlers run synchronously, so the order of state changes around each delivery decides what they
 * see.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Raycaster.h"

namespace platform {

namespace {

// Ordered by when each system was enabled, the latest at the back, which is why current() searches
// in reverse.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool Holds(const std::vector<Ref<Object>>& list, const Object* o) {
    return std::any_of(list.begin(), list.end(), [o](const Ref<Object>& r) { return r.Get() == o; });
}

}  // namespace

// The longer axis wins and a tie counts as vertical. With a dead zone of 0.6, (0.5, -0.7) gives
// Down, while (0.5, 0.5) gives None. The 1e-6 floor keeps a zero vector at None even when the dead
// zone is 0.
MoveDirection DominantDirection(Vec2 value, float deadZone) {
    const float ax = std::fabs(value.x), ay = std::fabs(value.y);
    if (std::max(ax, ay) < std::max(deadZone, 1e-6f)) return MoveDirection::None;
    if (ax > ay) return value.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    return value.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

EventSystem::~EventSystem() {
    std::erase(Enabled(), this);
}

EventSystem* EventSystem::current() {
    auto& systems = Enabled();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
        if (!(*it)->IsDestroyed()) return *it;
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    // Erasing first keeps one entry per system and moves a system that is enabled again to the
    // back.
    std::erase(Enabled(), this);
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    for (PointerState& state : pointers_) {
        if (state.inUse) {
            // Exits go out first, because ReleasePointer empties the hovered list they are read
            // from.
            ExitAll(state);
            ReleasePointer(state);
        }
    }
    SetSelectedGameObject(nullptr);
    navigateValue_ = {};
    heldDirection_ = MoveDirection::None;
    std::erase(Enabled(), this);
}

void EventSystem::OnFirstFrame() {
    // A selection made before the first frame wins over firstSelectedGameObject.
    if (Object* first = firstSelectedGameObject.Get(); first != nullptr && selected_.Get() == nullptr) {
        SetSelectedGameObject(first);
    }
}

// ---- Selection --------------------------------------------------------------------------------

void EventSystem::SetSelectedGameObject(Object* selected) {
    if (selecting_) {
        Log::Warning("UI: selection of '{}' ignored while another selection change is delivered",
                     selected != nullptr ? selected->name : "nothing");
        return;
    }
    Object* old = selected_.Get();
    if (old == selected) return;
    selecting_ = true;
    BaseEventData data;
    data.eventSystem = this;
    if (old != nullptr)
        events::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two deliveries: OnDeselect handlers still find the old object selected,
    // OnSelect handlers the new one.
    selected_ = selected;
    if (selected != nullptr) {
        // Not reset when the selection is cleared, so SelectFallback can return to this object
        // later.
        lastSelected_ = selected;
        events::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    }
    selecting_ = false;
}

void EventSystem::SelectFallback() {
    for (Object* candidate : {firstSelectedGameObject.Get(), lastSelected_.Get()}) {
        if (candidate != nullptr && candidate->activeInHierarchy()) {
            SetSelectedGameObject(candidate);
            return;
        }
    }
}

// ---- Navigation, submit, cancel -----------------------------------------------------------

bool EventSystem::Navigate(Vec2 direction) {
    if (!sendNavigationEvents) return false;
    // With a dead zone of 0 here, small vectors still make a step; SetNavigateValue applies
    // navigationDeadZone before it calls this.
    const MoveDirection dir = DominantDirection(direction, 0.0f);
    if (dir == MoveDirection::None) return false;
    Object* selected = selected_.Get();
    // With no visible selection the step is spent on choosing one, and no OnMove is sent.
    if (selected == nullptr || !selected->activeInHierarchy()) {
        SelectFallback();
        return selected_.Get() != nullptr;
    }
    AxisEventData data;
    data.eventSystem = this;
    data.moveVector = direction;
    data.moveDir = dir;
    return events::Execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(data); });
}

void EventSystem::SetNavigateValue(Vec2 value) {
    navigateValue_ = value;
    const MoveDirection dir = DominantDirection(value, navigationDeadZone);
    // Only a change of direction steps at once. Going from (0.7, 0) to (1, 0) stays Right and
    // leaves the repeat timer alone, though later repeats send the newer value.
    if (dir == heldDirection_) return;
    heldDirection_ = dir;
    if (dir == MoveDirection::None) return;
    nextRepeat_ = Time::unscaledTime + repeatDelay;
    Navigate(value);
}

void EventSystem::OnFrame() {
    if (heldDirection_ == MoveDirection::None || Time::unscaledTime < nextRepeat_) return;
    // Counted from this frame, not from the time that was due, so a long frame yields one repeat
    // and no burst. With the defaults, a direction pressed at 10.0 s repeats from 10.5 s, then at
    // least 0.1 s apart.
    nextRepeat_ = Time::unscaledTime + repeatRate;
    Navigate(navigateValue_);
}

bool EventSystem::Submit() {
    Object* selected = selected_.Get();
    if (selected == nullptr) return false;
    BaseEventData data;
    data.eventSystem = this;
    return events::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
}

bool EventSystem::SubmitRelease() {
    Object* selected = selected_.Get();
    if (selected == nullptr) return false;
    BaseEventData data;
    data.eventSystem = this;
    return events::Execute<ISubmitReleaseHandler>(selected,
                                                  [&](ISubmitReleaseHandler& h) { h.OnSubmitRelease(data); });
}

bool EventSystem::Cancel() {
    Object* selected = selected_.Get();
    if (selected == nullptr || !selected->activeInHierarchy()) return false;
    BaseEventData data;
    data.eventSystem = this;
    return events::ExecuteHierarchy<ICancelHandler>(selected, [&](ICancelHandler& h) { h.OnCancel(data); }) !=
           nullptr;
}

// ---- Pointers ---------------------------------------------------------------------------

EventSystem::PointerState* EventSystem::FindPointer(int pointerId) {
    for (PointerState& s : pointers_) {
        if (s.inUse && s.data.pointerId == pointerId) return &s;
    }
    return nullptr;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    for (const PointerState& s : pointers_) {
        if (s.inUse && s.data.pointerId == pointerId) return &s.data;
    }
    return nullptr;
}

// Finds the pointer's slot or claims a free one with fresh data. Callers must handle nullptr, the
// answer when every slot is taken.
EventSystem::PointerState* EventSystem::Pointer(int pointerId) {
    if (PointerState* s = FindPointer(pointerId)) return s;
    for (PointerState& s : pointers_) {
        if (s.inUse) continue;
        s.inUse = true;
        s.data = PointerEventData{};
        s.data.eventSystem = this;
        s.data.pointerId = pointerId;
        s.hovered.clear();
        s.hovered.reserve(16);
        return &s;
    }
    Log::Warning("UI: more than {} pointers at once; pointer {} is ignored", kMaxPointers, pointerId);
    return nullptr;
}

void EventSystem::ReleasePointer(PointerState& state) {
    state.inUse = false;
    state.hovered.clear();
    state.data.pointerEnter = nullptr;
    state.data.pointerPress = nullptr;
    state.data.rawPointerPress = nullptr;
    state.data.pointerDrag = nullptr;
    state.data.pressed = false;
    state.data.dragging = false;
}

// Compares the old chain of hit and ancestors with the new one. Moving from button A to button B
// in panel P turns [A, P] into [B, P]: A gets an exit, B an enter, and P hears nothing.
void EventSystem::UpdateHover(PointerState& state, Object* hit) {
    PointerEventData& data = state.data;
    // A null hit goes on even if pointerEnter also reads null, since ancestors may still be
    // waiting in hovered for their exit.
    if (hit == data.pointerEnter.Get() && hit != nullptr) return;
    newChain_.clear();
    for (Object* o = hit; o != nullptr; o = o->parent())
        newChain_.push_back(o);
    for (const Ref<Object>& ref : state.hovered) {
        Object* o = ref.Get();
        if (o == nullptr || std::find(newChain_.begin(), newChain_.end(), o) != newChain_.end()) continue;
        events::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Set after the exits, so exit handlers see the previous hit and enter handlers the new one.
    data.pointerEnter = hit;
    for (Object* o : newChain_) {
        if (Holds(state.hovered, o)) continue;
        events::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
    // Replaced only now, because both loops above compare against the old chain.
    state.hovered.clear();
    for (Object* o : newChain_)
        state.hovered.emplace_back(o);
}

void EventSystem::ExitAll(PointerState& state) {
    PointerEventData& data = state.data;
    for (const Ref<Object>& ref : state.hovered) {
        if (Object* o = ref.Get()) {
            events::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    state.hovered.clear();
    data.pointerEnter = nullptr;
}

void EventSystem::DeselectIfPressElsewhere(Object* hit) {
    // Compares the nearest select handler, not the hit itself, so pressing a label inside the
    // selected button keeps the selection. Pressing empty space finds no handler and clears it.
    if (events::GetEventHandler<ISelectHandler>(hit) != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::PointerMove(int pointerId, Vec2 position) {
    PointerState* state = Pointer(pointerId);
    if (state == nullptr) return;
    PointerEventData& data = state->data;
    data.delta = position - data.position;
    data.position = position;
    data.used = false;
    UpdateHover(*state, Raycaster::RaycastTopmost(position).object);
    if (data.pressed) {
        // The target was fixed at the press, so drags keep reaching it after the pointer has left
        // it. There is no distance threshold: the first move while pressed counts as dragging.
        if (Object* drag = data.pointerDrag.Get()) {
            data.dragging = true;
            events::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
        }
    }
}

void EventSystem::PointerDown(int pointerId, Vec2 position, PointerButton button) {
    PointerState* state = Pointer(pointerId);
    if (state == nullptr) return;
    PointerEventData& data = state->data;
    if (data.pressed) return;  // one press at a time per pointer
    data.delta = position - data.position;
    data.position = position;
    data.pressPosition = position;
    data.button = button;
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    data.used = false;

    Object* hit = Raycaster::RaycastTopmost(position).object;
    UpdateHover(*state, hit);
    // Must come before the down delivery; otherwise a control that selects itself in its down
    // handler would be judged against the new selection.
    DeselectIfPressElsewhere(hit);
    Object* press = events::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Lets an object that handles clicks but not down be recorded as pressed, which the click test
    // in PointerUp depends on.
    if (press == nullptr) press = events::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = press;
    data.rawPointerPress = hit;
    data.pointerDrag = events::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::PointerUp(int pointerId, Vec2 position, PointerButton /*button*/) {
    // Only looks the pointer up, so a release for an unknown id does not claim a slot.
    PointerState* state = FindPointer(pointerId);
    if (state == nullptr) return;
    PointerEventData& data = state->data;
    data.delta = position - data.position;
    data.position = position;
    data.used = false;
    Object* hit = Raycaster::RaycastTopmost(position).object;
    if (data.pressed) {
        Object* press = data.pointerPress.Get();
        if (press != nullptr) {
            events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        }
        // The release point is resolved to its click handler before comparing, so pressing a
        // button's icon and releasing on its label still clicks the button.
        if (press != nullptr && data.eligibleForClick &&
            events::GetEventHandler<IPointerClickHandler>(hit) == press) {
            events::Execute<IPointerClickHandler>(press,
                                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
        // Cleared after up and click, whose handlers can therefore still read the press from the
        // event data.
        data.pressed = false;
        data.dragging = false;
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.pointerDrag = nullptr;
    }
    if (pointerId >= 0) {  // a lifted finger is gone
        ExitAll(*state);
        ReleasePointer(*state);
    } else {
        UpdateHover(*state, hit);
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointer(pointerId);
    return data != nullptr && data->pointerEnter.Get() != nullptr;
}

}  // namespace platform
