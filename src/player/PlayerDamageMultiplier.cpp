/*
 * Scales the damage of four hit areas by a ball count and puts the original numbers back after a
 * delay. The originals are cached on the first frame, before any scaling may happen, and each
 * scaling starts from them, so boosts do not pile up: a base of 10 goes to 30 with three balls and
 * then to 20 with two, not 60.
 */
#include "player/PlayerDamageMultiplier.h"

#include "player/Attack.h"

namespace {

// A missing area (not set in the scene) keeps nothing and gets nothing.
int DamageOf(const platform::Ref<Attack>& area) {
    const Attack* a = area.Get();
    return a != nullptr ? a->Damage : 0;
}

void SetDamage(const platform::Ref<Attack>& area, int damage) {
    if (Attack* a = area.Get()) a->Damage = damage;
}

int Scaled(int base, float multiplier) {
    return static_cast<int>(static_cast<float>(base) * multiplier);
}

}  // namespace

void PlayerDamageMultiplier::OnFirstFrame() {
    CacheOriginalDamages();
}

void PlayerDamageMultiplier::CacheOriginalDamages() {
    // Caching again during a boost would take the raised numbers for the originals.
    if (isOriginalDamagesCached) return;
    originalSlashDamage = DamageOf(downATK);
    originalStandDamage = DamageOf(standAttack);
    originalJabDamage = DamageOf(jabAttack);
    originalNormalSlashDamage = DamageOf(normalSlashAttack);
    isOriginalDamagesCached = true;
}

void PlayerDamageMultiplier::HandleAttackWithMultiplier(int ballCount) {
    // An earlier reset left running would end the new boost too soon; stopping it gives each
    // attack the full delay.
    if (currentDamageRoutine) StopRoutine(currentDamageRoutine);
    const float multiplier = CalculateMultiplier(ballCount);
    ApplyDamageMultiplier(multiplier);
    currentDamageRoutine = StartRoutine(ResetDamageAfterDelay(kResetDelay));
}

// The steps are uneven: four balls give 5, not 4. Counts outside 1 to 4 leave the damage at its
// original value.
float PlayerDamageMultiplier::CalculateMultiplier(int ballCount) const {
    switch (ballCount) {
        case 1:
            return 1.0f;
        case 2:
            return 2.0f;
        case 3:
            return 3.0f;
        case 4:
            return 5.0f;
        default:
            return 1.0f;
    }
}

void PlayerDamageMultiplier::ApplyDamageMultiplier(float multiplier) {
    SetDamage(downATK, Scaled(originalSlashDamage, multiplier));
    SetDamage(standAttack, Scaled(originalStandDamage, multiplier));
    SetDamage(jabAttack, Scaled(originalJabDamage, multiplier));
    SetDamage(normalSlashAttack, Scaled(originalNormalSlashDamage, multiplier));
}

platform::Routine PlayerDamageMultiplier::ResetDamageAfterDelay(float delay) {
    co_await platform::WaitSeconds(delay);
    RestoreOriginalDamages();
    // Drops the handle of the routine that is just ending, so the next attack does not try to stop
    // it.
    currentDamageRoutine = {};
}

void PlayerDamageMultiplier::RestoreOriginalDamages() {
    SetDamage(downATK, originalSlashDamage);
    SetDamage(standAttack, originalStandDamage);
    SetDamage(jabAttack, originalJabDamage);
    SetDamage(normalSlashAttack, originalNormalSlashDamage);
}
