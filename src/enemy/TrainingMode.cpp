/*
 * Drives a boss by hand: each frame it holds the boss in training mode and turns key presses into
 * animation states and combat flags, and the button handlers do the same on demand. The boss is
 * looked up once, on creation; without it the frame and button handlers return early, and without
 * an animator just the animation part is skipped.
 */
#include "enemy/TrainingMode.h"

#include "enemy/BossController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/input/Keyboard.h"
#include "platform/physics/Body.h"

using platform::Key;
using platform::Keyboard;

void TrainingMode::OnCreate() {
    bossController = GetComponent<BossController>();
}

void TrainingMode::OnFirstFrame() {
    if (platform::Object* button = TrainingBtn.Get()) button->SetActive(true);
}

void TrainingMode::OnFrame() {
    BossController* boss = bossController.Get();
    if (boss == nullptr) return;
    // Written again each frame, so the flag holds even if something clears it in between.
    boss->trainingMode = true;
    platform::Animator* animator = boss->anim.Get();

    if (Keyboard::WasPressedThisFrame(Key::B)) {
        boss->isHeavyAttack = true;
        if (animator != nullptr) {
            animator->Play("slash");
            animator->SetBool("isAttack", true);
        }
    }
    if (Keyboard::WasPressedThisFrame(Key::N)) {
        if (animator != nullptr) {
            animator->Play("slash-guard-1");
            animator->SetBool("isAttack", true);
        }
    }
    if (Keyboard::WasPressedThisFrame(Key::M)) {
        // Both the stored speed and the body's velocity are zeroed, so no leftover motion carries
        // into the spell.
        boss->currentSpeed = 0.0f;
        if (platform::Body* body = boss->rb.Get()) body->SetVelocity({0.0f, 0.0f});
        boss->isSpell = true;
        if (animator != nullptr) {
            animator->SetBool("isSpell", true);
            animator->SetTrigger("solidStone");
        }
    }
}

void TrainingMode::SlashTrain() {
    BossController* boss = bossController.Get();
    if (boss == nullptr) return;
    boss->isAttack = boss->isHeavyAttack = true;
    if (platform::Animator* animator = boss->anim.Get()) animator->Play("slash");
}

void TrainingMode::StandTrain() {
    BossController* boss = bossController.Get();
    if (boss == nullptr) return;
    boss->isAttack = true;
    if (platform::Animator* animator = boss->anim.Get()) animator->Play("stand");
}

void TrainingMode::JabTrain() {
    BossController* boss = bossController.Get();
    if (boss == nullptr) return;
    boss->isAttack = true;
    if (platform::Animator* animator = boss->anim.Get()) animator->Play("jab");
}
