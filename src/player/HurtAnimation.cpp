/*
 * Enters the hurt-state script in the registry unless its name is already there, so repeated calls
 * change nothing.
 */
#include "player/HurtAnimation.h"

#include "platform/animation/StateScriptRegistry.h"

void RegisterHurtAnimation() {
    if (!platform::StateScriptRegistry::Contains(HurtAnimation::kScriptName)) {
        platform::StateScriptRegistry::Register<HurtAnimation>(HurtAnimation::kScriptName);
    }
}
