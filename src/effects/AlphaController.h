#pragma once
// The fading after-image of a parry: the fighter dims to `minAlpha` over `fadeDuration` (scaled
// time), holds there for 0.4 real seconds, and comes back from 0.3 to fully opaque over
// `RestoreFadeDuration` (real time, so that the parry's slow motion does not stretch it). The
// combat-stats record raises `canFade` on a parry; scenes may call StartFade(), which does the same.
// Every change goes through the sprites' own "_Color" overrides, alpha only: the colour a sprite is
// given elsewhere stays.
//
//   idle -> dimming (canFade) -> holding (0.4 s real) -> restoring -> idle
//
// A request while restoring starts a new dim from the sprites' own alpha.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"
#include "player/IAlphaController.h"

namespace platform {
class Renderer;
}

class AlphaController : public IAlphaController {
  public:
    static constexpr float kHoldRealSeconds = 0.4f;
    // The restore starts here whatever `minAlpha` is.
    static constexpr float kRestoreFromAlpha = 0.3f;

    float fadeDuration = 0.0f;
    float RestoreFadeDuration = 0.0f;
    float minAlpha = 0.0f;
    // The sprites below this object that were active on creation.
    std::vector<platform::Ref<platform::Renderer>> characterRenderers;
    std::vector<platform::MaterialPropertyBlock> propBlocks;

    void StartFade() { canFade = true; }
    // Ends the dim and brings the fighter back.
    void EndFade();
    bool isDimming() const { return IsRunning(dim_); }

  protected:
    void OnCreate() override;
    void OnFirstFrame() override { canFade = false; }
    void OnFrame() override;
    void OnDisable() override;

  private:
    void WriteAlpha(std::size_t sprite, float alpha);
    void WriteAlphaToAll(float alpha);
    platform::Routine Dim();
    platform::Routine Restore();

    platform::RoutineHandle dim_;
    bool restoring_ = false;
};
