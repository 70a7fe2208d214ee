#pragma once
// A one-shot silhouette: SetUp(fighter) shows it where the fighter stands, at the fighter's scale,
// and fades it out over `fadeDuration` (scaled time) through its renderer's "_Color" override,
// then switches its object off. When both the silhouette and the fighter are drawn as figures, the
// silhouette also takes the fighter's pose of that moment, so it reads as the fighter left behind.
// A second SetUp during a fade starts the silhouette afresh at the new place.
//
// Its object sits at the scene's top level, off until SetUp.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"

namespace platform {
class Renderer;
class Transform;
}  // namespace platform

class ShadowEffect : public platform::Component {
  public:
    float fadeDuration = 0.3f;
    platform::Ref<platform::Renderer> _renderer;
    platform::MaterialPropertyBlock _propBlock;

    void SetUp(platform::Transform& player);

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void WriteColor(platform::Color color);
    platform::Routine Fade();
};
