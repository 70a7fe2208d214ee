/*
 * Supplies the empty overlap handler that the component's declaration calls for.
 */
#include "enemy/PreAttack.h"

void PreAttack::OnTriggerStay(platform::Collider& /*other*/) {}
