/*
 * Raises the heavy camera shake when a hit area is enabled, unless its owner is frozen, and adds
 * the companion that undoes its own switch-off.
 */
#include "player/StrongAttack.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "player/Data.h"
#include "player/ReenableOnDeactivate.h"
#include "shell/EventChannels.h"

void StrongAttack::OnCreate() {
    myData = GetComponentInParent<Data>();
    strongAttack = this;
    object().AddComponent<ReenableOnDeactivate>(*this);
}

void StrongAttack::OnEnable() {
    const Data* owner = myData.Get();
    // An area without an owner counts as not frozen and still shakes.
    if (owner != nullptr && owner->isFrozen) {
        platform::Log::Info("boss取消攻击镜头震动");
        SetEnabled(false);
        return;
    }
    if (cameraShakeEvent != nullptr) cameraShakeEvent->HeavyAttackRaisedEvent();
}
