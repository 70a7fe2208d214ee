/*
 * Switches the tip to match the flag it is given, using isEffectActive to drop repeats before they
 * reach the light.
 */
#include "effects/ParryLight.h"

#include "platform/render/Light2D.h"

void ParryLight::OnFirstFrame() {
    if (platform::Light2D* tip = lightTip.Get()) tip->SetEnabled(false);
}

void ParryLight::ActivateParryLight(bool isParry) {
    if (isParry == isEffectActive) return;
    if (platform::Light2D* tip = lightTip.Get()) tip->SetEnabled(isParry);
    isEffectActive = isParry;
}
