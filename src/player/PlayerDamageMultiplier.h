#pragma once
// The player's damage multiplier: a technique of n balls multiplies the damage of the player's four
// main hit areas (× 1, 2, 3, or 5 for four balls) for three scaled seconds after the latest
// technique. Each new technique replaces the multiplier and restarts the three seconds; the base
// damages are whatever the areas hold on the first frame.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Attack;

class PlayerDamageMultiplier : public platform::Component {
  public:
    // Scaled seconds a multiplied damage lasts after the latest technique.
    static constexpr float kResetDelay = 3.0f;

    platform::Ref<Attack> normalSlashAttack;
    platform::Ref<Attack> standAttack;
    platform::Ref<Attack> jabAttack;
    platform::Ref<Attack> downATK;
    int originalSlashDamage = 0;  // base damage of downATK
    int originalStandDamage = 0;
    int originalJabDamage = 0;
    int originalNormalSlashDamage = 0;
    // The pending reset; empty when none runs.
    platform::RoutineHandle currentDamageRoutine;
    bool isOriginalDamagesCached = false;

    void HandleAttackWithMultiplier(int ballCount);
    float CalculateMultiplier(int ballCount) const;
    void ApplyDamageMultiplier(float multiplier);
    void CacheOriginalDamages();
    platform::Routine ResetDamageAfterDelay(float delay);

  protected:
    void OnFirstFrame() override;

  private:
    void RestoreOriginalDamages();
};
