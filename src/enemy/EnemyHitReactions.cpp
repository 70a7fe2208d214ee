// The generic enemy's reactions to its combat-stats record: light and heavy hits, the stagger,
// the knock-outs, death, and the player's fall.

#include "enemy/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Body.h"
#include "player/Character.h"
#include "player/CombatTags.h"
#include "player/Data.h"
#include "player/SolidStone.h"
#include "shell/EventChannels.h"

namespace {
constexpr float kSamePlace = 0.00001f;
}  // namespace

void Enemy::OnTakeLightDamage(platform::Transform& attackTrans) {
    attacker = &attackTrans.object();
    // A light hit only turns the generic enemy; it never staggers it.
    FaceAttacker(attackTrans);
}

// Turns to the attacker, then stops early if the enemy is armoured, evading or frozen. After that
// a blow without the heavy tag staggers only a broken guard, a heavy-tagged one just sets its own
// trigger, and a blow against remaining guard has no further effect here.
void Enemy::OnTakeDamage(platform::Transform& attackTrans) {
    attacker = &attackTrans.object();
    FaceAttacker(attackTrans);
    // Super armour and evasion shrug the stagger off.
    if (isHeavyAttack || isEvade) {
        Stop();
        return;
    }
    if (isFrozen) return;
    const Character* striker = player.Get();
    if (striker != nullptr && striker->isHeavyAttack && cameraShakeEvent != nullptr)
        cameraShakeEvent->HeavyAttackRaisedEvent();

    const bool heavyTagged = attackTrans.object().tag == combat_tags::kHeavyAttack;
    const Data* record = data.Get();
    // A guard of exactly 0 counts as broken; a missing record counts as guard left.
    const bool guardBroken = record != nullptr && record->currentGuard <= 0.0f;
    if (!heavyTagged && guardBroken) {
        isHurt = true;
        AnnounceAttack(kStaggerIndex, kStaggerBalls);
        Rebind();
        // Entering the hurt state calls Stop, so the push is added only after the switch.
        SwitchTo(hurtState.get());
        // Knocked back, away from the blow.
        const float dx = transform().position().x - attackTrans.position().x;
        const float length = dx < 0.0f ? -dx : dx;
        // Only the side matters, not the distance: a dx of -3 gives -1. Almost level positions
        // give no push, which also avoids dividing by zero.
        const platform::Vec2 direction =
            length <= kSamePlace ? platform::Vec2{} : platform::Vec2{dx / length, 0.0f};
        SetTrigger("hurt");
        AddImpulse(direction * hurtForce);
    } else if (heavyTagged) {
        platform::Log::Info("重伤判定成功");
        SetTrigger("heavyHurt");
    }
}

void Enemy::Stagger() {
    AnnounceAttack(kStaggerIndex, kStaggerBalls);
    Rebind();
    isHurt = true;
}

void Enemy::BeKnockOut() {
    // Super armour has to be checked before Stagger, which raises isHurt unconditionally.
    if (isHeavyAttack) return;
    Stagger();
    SwitchTo(hurtState.get());
    SetTrigger("hurt");
}

void Enemy::BeReKnockOut() {
    if (isHeavyAttack) return;
    Stagger();
    // A knock-out may land during the rock solid, so the stone look is ended here too.
    if (SolidStone* look = solidStone.Get()) look->EndChange();
    SwitchTo(hurtState.get());
    SetBool("isAttack", false);
    SetTrigger("hurt");
}

// Lets the current state clean up first, then rebinds, and only then plays the death clip from its
// start, so the rebind cannot undo it.
void Enemy::OnDie() {
    if (currentState != nullptr) currentState->OnExit();
    Rebind();
    if (platform::Animator* animator = anim.Get()) animator->Play("death", 0, 0.0f);
    isDead = true;
    if (platform::Body* body = rb.Get()) body->SetSimulated(false);
}

void Enemy::PlayerDie() {
    // Unlike OnDie, this leaves state, animation and physics alone; the raised flag makes CanMove
    // refuse in the walk and run states.
    isDead = true;
}
