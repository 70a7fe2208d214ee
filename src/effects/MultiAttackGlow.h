#pragma once
// The glow of a multi-ball attack: a 2D light on the same object brightens the more balls the
// attack used, holds, and goes dark. MultiAttack and MultiAttack2 are this glow with their own
// brightness tables; everything else is shared.
//
// SetupLight(index, ballCount) is wired to the player's `reading` event and to an enemy's
// `multiAttackEffect` (same pairs). Each call cancels the glow that runs, so the next attack ramps
// from whatever brightness the light has then. Skill 4 (ding), 5 (solid stone), 8 (stand guard)
// and 99 (the attack's end) put the light out at once.
//
//   idle (0) -> ramping (under one game second towards the target) -> holding (real seconds) -> idle

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Light2D;
}

class MultiAttackGlow : public platform::Component {
  public:
    // Target brightness by the attack's size.
    struct Brightness {
        float twoBalls;
        float threeBalls;
        float fourBalls;
        float comboVariant;  // one ball of a guard technique (skill 6 and above)
    };
    static constexpr float kHoldSeconds = 2.4f;
    static constexpr float kComboVariantHoldSeconds = 1.0f;
    static constexpr int kAttackEndIndex = 99;

    // The light on this object, found on creation.
    platform::Ref<platform::Light2D> light2D;
    float duration = 0.0f;   // hold, real seconds
    float intensity = 0.0f;  // the target brightness

    void SetupLight(int index, int ballCount);
    // Dark now; a glow that still runs ramps towards dark.
    void EndMultiAttack();
    const Brightness& brightness() const { return brightness_; }

  protected:
    explicit MultiAttackGlow(const Brightness& brightness) : brightness_(brightness) {}
    void OnCreate() override;
    void OnFirstFrame() override;

  private:
    platform::Routine GlowRoutine();
    void SetLight(float value);
    Brightness brightness_;
};
