#pragma once
// The base of buttons and sliders: something that can be selected (keyboard and gamepad focus),
// hovered and pressed, and that shows its state by tinting its target graphic.
//
// States, in order of precedence: Disabled (not interactable, itself or through a canvas group),
// Pressed (a pointer holds it down, or a submit just pressed it), Highlighted (a pointer is over it),
// Selected, Normal. Tints fade over `colors.fadeDuration` real seconds, so they also move while the
// game is paused.
//
// Automatic navigation picks, among the other active interactable selectables, the one lying most
// nearly in the requested direction and nearest: it scores dot / distance^2 from the edge of this
// rectangle facing the direction to the centre of the candidate. Horizontal and Vertical limit it to
// one axis; Explicit uses the four references; None never navigates and is not selected by presses.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform {

class Graphic;
class RectTransform;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
};

class Selectable;

struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;  // Explicit
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
  public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    // Tinted by the state; the first graphic on this object when unset.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    Navigation navigation;

    ~Selectable() override;

    // Own flag and every canvas group above.
    bool IsInteractable() const;
    State currentState() const;
    bool isPointerInside() const { return pointersInside_ > 0; }
    bool isPointerDown() const { return pointersDown_ > 0; }
    bool hasSelection() const { return hasSelection_; }

    // Makes this the event system's selected object.
    void Select();

    // The selectable to go to from here in a screen direction (y down); nullptr if none.
    Selectable* FindSelectable(Vec2 screenDirection) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;

    // Enabled selectables, in the order they were enabled.
    static const std::vector<Selectable*>& AllSelectables();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    // Shows the pressed look for one fade (at least 0.1 real seconds), as a submit does.
    void FlashPressed();
    Graphic* graphic() const;
    RectTransform* rectTransform() const;

  private:
    Color TargetTint() const;

    int pointersInside_ = 0;
    int pointersDown_ = 0;
    bool hasSelection_ = false;
    float pressedFlash_ = 0.0f;  // real seconds left
    Color tint_ = Color::White();
    bool tintKnown_ = false;
};

}  // namespace platform
