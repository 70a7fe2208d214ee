#include "player/HurtAnimation.h"

#include "platform/animation/StateScriptRegistry.h"

void RegisterHurtAnimation() {
    platform::StateScriptRegistry::Register<HurtAnimation>(HurtAnimation::kScriptName);
}
