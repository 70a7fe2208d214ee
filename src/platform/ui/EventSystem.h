#pragma once
// The UI event system: one selected object, navigation between selectables, submit and cancel, and
// pointer events for the mouse and for every finger on a touch screen.
//
// There is normally one per scene (or one in the persistent scene); `current()` is the one enabled
// most recently that is still enabled.
//
// Feeding it (see PointerInput.h for the SDL side):
//   PointerDown / PointerMove / PointerUp   a pointer, by id, at a screen position in pixels
//   SetNavigateValue(v)                     the "UI" map's "Navigate" value as it changes (y up);
//                                           held directions repeat after repeatDelay, every repeatRate
//   Navigate(direction)                     one navigation step at once
//   SubmitRelease()                         the "Submit" action's release, to the selected object
//   Submit(), Cancel()                      the "Submit" and "Cancel" actions' presses: submit goes
//                                           to the selected object, cancel to the selected object or
//                                           its nearest ancestor that handles it (a panel closes on
//                                           cancel whichever of its controls has the focus)
// Events are delivered at once, inside these calls.
//
// Pointer rules, per pointer:
//   - the topmost element under it (Raycaster) is the hit; enter and exit go to the hit and its
//     ancestors that are gained or lost, so a pointer moving onto a child stays inside the parent;
//   - down goes to the nearest handler of down at or above the hit, or failing that, that object
//     is the nearest click handler; a press elsewhere than the selected object's tree clears the
//     selection (a selectable that is pressed selects itself);
//   - up goes to the pressed object; click follows when the pointer is released over the same
//     click handler it pressed;
//   - moves while pressed go to the nearest drag handler at or above the pressed hit;
//   - a finger (id >= 0) leaves when it lifts: exit follows its up. The mouse stays where it is.
// Navigation with nothing selected selects `firstSelectedGameObject`, or else the last selected object.

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventData.h"

namespace platform {

class Object;

class EventSystem : public Component {
  public:
    static constexpr int kMaxPointers = 16;

    Ref<Object>
        firstSelectedGameObject;  // selected on the first frame and when navigation starts from nothing
    bool sendNavigationEvents = true;
    float navigationDeadZone = 0.6f;  // of the dominant axis
    float repeatDelay = 0.5f;         // real seconds
    float repeatRate = 0.1f;          // real seconds between repeats

    ~EventSystem() override;

    static EventSystem* current();

    // ---- Selection ----------------------------------------------------------------------------
    Object* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object (IDeselectHandler), then selects the new one (ISelectHandler).
    // Ignored while a selection change is being delivered.
    void SetSelectedGameObject(Object* selected);
    bool alreadySelecting() const { return selecting_; }

    // ---- Navigation, submit, cancel ---------------------------------------------------------
    // One step in the dominant direction of `direction` (y up, as input gives it). Answers whether
    // the selected object took it.
    bool Navigate(Vec2 direction);
    void SetNavigateValue(Vec2 value);
    bool Submit();
    // The "Submit" action released: to the selected object, for controls that are held.
    bool SubmitRelease();
    bool Cancel();

    // ---- Pointers ---------------------------------------------------------------------------
    void PointerDown(int pointerId, Vec2 position, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position, PointerButton button = PointerButton::Left);
    // The state of a pointer seen before (nullptr for one never seen or released for good).
    const PointerEventData* GetPointer(int pointerId) const;
    // Whether the pointer is over a UI element that catches it.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    struct PointerState {
        bool inUse = false;
        PointerEventData data;
        std::vector<Ref<Object>> hovered;  // the hit and its ancestors that were entered
    };

    PointerState* FindPointer(int pointerId);
    PointerState* Pointer(int pointerId);
    void UpdateHover(PointerState& state, Object* hit);
    void ExitAll(PointerState& state);
    void ReleasePointer(PointerState& state);
    void DeselectIfPressElsewhere(Object* hit);
    void SelectFallback();

    std::array<PointerState, kMaxPointers> pointers_;
    std::vector<Object*> newChain_;
    Ref<Object> selected_;
    Ref<Object> lastSelected_;
    bool selecting_ = false;

    Vec2 navigateValue_{};
    MoveDirection heldDirection_ = MoveDirection::None;
    double nextRepeat_ = 0.0;
};

// The direction of a navigation vector (y up), or None inside the dead zone.
MoveDirection DominantDirection(Vec2 value, float deadZone);

}  // namespace platform
