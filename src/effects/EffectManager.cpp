/*
 * Turns a clip's event into a flying wave: the event's integer picks a template, the copy is
 * placed and switched on, and its BladeQi then receives speed, lifetime and facing.
 */
#include "effects/EffectManager.h"

#include "effects/BladeQi.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

void EffectManager::OnCreate() {
    auto* animator = GetComponentInParent<platform::Animator>();
    // Without an animator nothing is bound, but ProduceBladeQi can still be called directly.
    if (animator == nullptr) return;
    animator->AddEventHandler(kProduceBladeQiEvent, *this,
                              [this](const platform::AnimationEvent& e) { ProduceBladeQi(e.intParameter); });
}

void EffectManager::ProduceBladeQi(int index) {
    const BladeTemplate* blade = index == 1 ? &blade1 : index == 2 ? &blade2 : index == 3 ? &blade3 : nullptr;
    if (blade == nullptr || !*blade) return;

    platform::Object* point = bladePoint.Get();
    const platform::Vec2 start = (point != nullptr ? point->transform : transform()).position();
    platform::Object& wave = world().Instantiate(*blade, nullptr, "bladeQi");
    wave.transform.localRotation = 0.0f;
    wave.transform.SetPosition(start);
    wave.SetActive(true);

    // A template that forgot its flight still flies and ends like every wave.
    auto* qi = wave.GetComponent<BladeQi>();
    if (qi == nullptr) qi = &wave.AddComponent<BladeQi>();
    qi->SetSpeedAndDuration(movementSpeed, duration);
    // The scale is passed on unnormalised, so it also affects speed: at x = 1.5 a movementSpeed of
    // 60 covers 90 units per second.
    qi->SetDirection(transform().localScale.x);
}
