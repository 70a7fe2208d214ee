/*
 * Moves the marker to the owner's position plus Offset once per showing, so it does not follow
 * afterwards.
 */
#include "effects/DingEffect.h"

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

void DingEffect::OnFirstFrame() {
    object().SetActive(false);
}

void DingEffect::ShowDing(platform::Transform& owner) {
    object().SetActive(true);
    transform().SetPosition(owner.position() + Offset);
}

void DingEffect::HideDing() {
    object().SetActive(false);
}
