/*
 * Combines the fixed flash constants with the player's accessibility settings, which are read anew
 * at each call.
 */
#include "presentation/FlashStrength.h"

#include "shell/Accessibility.h"

float HitFlashStrength() {
    return kHitFlashStrength * Accessibility().FlashStrength();
}

float HitFlashSeconds() {
    return HitFlashFades() ? kSoftHitFlashSeconds : kHitFlashSeconds;
}

bool HitFlashFades() {
    return Accessibility().reduceFlashing;
}
