#pragma once
// Gives a panel the keyboard and gamepad focus while it is shown.
//
// When enabled (its object, normally a panel, is shown) it makes `firstSelected` the current event
// system's selected object and remembers what was selected before. When disabled (the panel is
// hidden) and the selection is still inside the panel, or nothing is selected, it hands the focus
// back to the object selected before if that is still shown, and otherwise clears the selection: a
// hidden control never keeps the focus, so "Submit" and "Navigate" reach nothing once every panel
// is closed. Panels opened over one another therefore give the focus back in the order they close.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class Object;
class Selectable;

class DefaultSelection : public Component {
  public:
    Ref<Selectable> firstSelected;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool Contains(const Object* candidate) const;

    Ref<Object> previous_;
};

}  // namespace platform
