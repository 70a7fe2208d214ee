/*
 * Lets an animation clip start the particle system: creation caches the component and binds the
 * event, and each event plays whatever particleSystem then refers to, or nothing.
 */
#include "effects/AvatarSmog.h"

#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"

void AvatarSmog::OnCreate() {
    particleSystem = GetComponent<platform::ParticleSystem>();
    if (auto* animator = GetComponentInParent<platform::Animator>())
        animator->AddEventHandler(kSetUpEvent, *this, std::function<void()>([this] { SetUpAvatarSmog(); }));
}

void AvatarSmog::SetUpAvatarSmog() {
    if (platform::ParticleSystem* particles = particleSystem.Get()) particles->Play();
}
