#pragma once
// Settings for a whole UI subtree: `alpha` multiplies the opacity of everything below (nested groups
// multiply), `interactable` false makes every button and slider below refuse input and show as
// disabled, `blocksRaycasts` false lets the pointer pass through the subtree as if it were not there.
// `ignoreParentGroups` starts afresh at this group. An animation clip's "alpha" track on the group's
// object fades the whole subtree (the group is a Tintable whose alpha is `alpha`).

#include "platform/core/Component.h"
#include "platform/render/Tintable.h"

namespace platform {

class Object;

class CanvasGroup : public Component, public Tintable {
  public:
    CanvasGroup();
    ~CanvasGroup() override;

    Color GetTint() const override { return Color::White().WithAlpha(alpha); }
    void SetTint(Color color) override { alpha = color.a; }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups at and above `object` let it be interacted with / hit by the pointer.
    static bool AllowsInteraction(const Object& object);
    static bool AllowsRaycasts(const Object& object);
    // Product of the group alphas at and above `object`.
    static float EffectiveAlpha(const Object& object);
};

}  // namespace platform
