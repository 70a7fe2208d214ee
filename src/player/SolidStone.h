#pragma once
// The rock-solid look of a fighter: while `changeColor` is on, every sprite and figure renderer of
// the fighter is drawn black through its "_Color" override, re-applied on every frame; EndChange()
// fades them back to their normal colours over 0.1 scaled seconds. Other overrides on the
// renderers stay as they are.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"

namespace platform {
class Renderer;
}

class SolidStone : public platform::Component {
  public:
    // Scaled seconds of the fade back to the normal colours.
    static constexpr float kFadeBackSeconds = 0.1f;

    // The sprite and figure renderers of this object and its active children, found on creation.
    std::vector<platform::Ref<platform::Renderer>> characterRenderers;
    // One per renderer, same order.
    std::vector<platform::MaterialPropertyBlock> propBlocks;
    bool changeColor = false;
    // One per renderer; kept for the authored scenes, nothing reads it.
    std::vector<float> currentGrayValues;

    // The darkening begins (an animation event of the rock-solid animation).
    void StartChange();
    // The darkening ends: the renderers fade back to normal.
    void EndChange();
    // Writes "_Color" = (color, color, color, 1) into the renderer's overrides.
    void SetRendererColor(platform::Renderer& renderer, float color, int index);

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    platform::Routine WaitForChangeEnd();
    platform::Routine FadeBack();
    void SetAllColors(float gray);

    platform::RoutineHandle darkening_;
    platform::RoutineHandle fading_;
    std::vector<float> fadeStart_;  // each renderer's gray when the fade began
};
