// The boss controller's reactions to its combat-stats record: light and heavy hits, stagger, heavy
// hurt, knock-out, its rock solid broken, the freeze broken, death.

#include "enemy/BossController.h"
#include "enemy/IBossVoice.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Body.h"
#include "player/Attack.h"
#include "player/CombatTags.h"
#include "player/Data.h"
#include "player/IEnemyAudio.h"
#include "player/SolidStone.h"
#include "shell/EventChannels.h"

// Turns to the blow itself, not to `target`, and without FilpTo's hurt and dead checks. No state
// changes, so a running combo goes on.
void BossController::OnTakeLightDamage(platform::Transform& attackTrans) {
    const float ax = attackTrans.position().x;
    const float x = transform().position().x;
    if (ax > x) {
        SetFacing(1);
    } else if (ax < x) {
        SetFacing(-1);
    }
}

void BossController::OnTakeDamage(platform::Transform& attackTrans) {
    const Attack* attack = attackTrans.object().GetComponent<Attack>();
    // Every hit area carries an Attack; a blow from anything else is no blow the boss reacts to.
    if (attack == nullptr) return;
    const int d = attack->Damage;

    FilpTo(target.Get());
    // Under super armour 29 damage is ignored and 30 gets through. A frozen or already hurt boss
    // ignores any strength, so reactions do not restart each other.
    if ((d < kHeavyHurtDamage && isHeavyAttack) || isFrozen || isHurt) return;
    StopForce();

    const bool heavyTagged = attackTrans.object().tag == combat_tags::kHeavyAttack;
    const Data* record = data.Get();
    const bool guardBroken = record != nullptr && record->currentGuard <= 0.0f;
    // An untagged blow of 10 staggers once the guard is at 0; with guard left, or tagged heavy, it
    // only stops the force and plays the voice. From 30 up, tag and guard do not matter.
    if (!heavyTagged && d < kHeavyHurtDamage && guardBroken) {
        isHurt = true;
        SwitchToHurt();
        Rebind();
        // Set after Rebind, so that the animator's reset comes before the trigger and not after
        // it.
        SetTrigger("hurt");
    } else if (d >= kHeavyHurtDamage) {
        HeavyHurt();
    }
    PlayBeHitVoice();
}

// Does not raise isHurt itself; BossHurtState does so on entry.
void BossController::HeavyHurt() {
    if (cameraShakeEvent != nullptr) cameraShakeEvent->HeavyAttackRaisedEvent();
    Rebind();
    SwitchToHurt();
    SetTrigger("heavyHurt");
}

void BossController::BeKnockOut() {
    if (isHeavyAttack) return;
    Rebind();
    isHurt = true;
    StopForce();
    SwitchToHurt();
    SetTrigger("knockOut");
}

void BossController::BreakFroze() {
    platform::Log::Info("Boss破除定身");
    isHurt = true;
    StopForce();
    SwitchToHurt();
    Rebind();
    SetTrigger("hurt");
}

void BossController::BeReKnockOut() {
    if (isHeavyAttack) return;
    Rebind();
    isHurt = true;
    StopForce();
    if (SolidStone* look = solidStone.Get()) look->EndChange();
    SwitchToHurt();
    // Clears the animator's parameter only; the isAttack member is lowered by OnFrame once the
    // boss is hurt and not frozen.
    if (platform::Animator* animator = anim.Get()) animator->SetBool("isAttack", false);
    SetTrigger("hurt");
}

void BossController::OnDie() {
    // Must precede the switch: the hurt state reads isDead on entry to fire the death trigger,
    // which is also why Rebind comes first.
    isDead = true;
    Rebind();
    SwitchToHurt();
}

void BossController::PlayerDie() {}

void BossController::PlayBeHitVoice() {
    // The cast gives null, and no sound, when there is no audio instance or it has no boss voice.
    if (auto* voice = dynamic_cast<IBossVoice*>(IEnemyAudio::Instance())) voice->PlayBeHitVoice();
}
