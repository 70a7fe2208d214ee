#pragma once
// The staff's glow: a quick charge-up of the staff material's effect in one of four colour modes,
// held until a fade-out. It works on the staff's own copy of its material, so that no other sprite
// sharing the material is affected.
//
//   off (keyword off, progress 0) -> charging (0.2 s) -> on (progress 1) -> fading (0.3 s) -> off
//
// A new QuickCharge or EndCharge interrupts the running charge or fade at the progress reached.
// Both run on scaled time. The player's clips call them through the animation events
// "QuickCharge" (int colour mode) and "EndCharge", bound on the animator of this object or its
// nearest ancestor with one.

#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Material;
class Renderer;
}  // namespace platform

class WeaponEffectController : public platform::Component {
  public:
    static constexpr std::string_view kQuickChargeEvent = "QuickCharge";
    static constexpr std::string_view kEndChargeEvent = "EndCharge";
    static constexpr float kChargeSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr int kMaxColorMode = 3;

    // The staff's own material, made on the first frame.
    std::shared_ptr<platform::Material> weaponMat;
    // The staff's renderer (set in the scene).
    platform::Ref<platform::Renderer> weaponSprite;
    // The running charge or fade; empty when none runs.
    platform::RoutineHandle currentRoutine;

    void QuickCharge(int targetColorMode);
    // "_ColorMode" = targetMode clamped to 0..3.
    void SetColorModeImmediately(int targetMode);
    void EndCharge();
    platform::Routine QuickChargeRoutine();
    platform::Routine FadeOutEffect();

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    // Makes the staff's own material if it has none yet; false without a staff renderer.
    bool EnsureMaterial();
    void SetProgress(float progress);
    float Progress() const;
};
