/*
 * Feeds the player's animator in two ways: a copy of velocity and state flags on each frame, and
 * one-off triggers fired by the operations below. The copy goes through parameter ids looked up in
 * advance, which hold for one controller and are looked up again when the animator has another.
 * Triggers and the direct `isAttack` writes go by name instead. Without an animator the operations
 * set nothing, and without a character the frame copy is skipped.
 */
#include "player/PlayerAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "player/Character.h"
#include "player/PhysicsCheck.h"

void PlayerAnimation::OnCreate() {
    anim = GetComponent<platform::Animator>();
    rb = GetComponent<platform::Body>();
    physicsCheck = GetComponent<PhysicsCheck>();
    character = GetComponent<Character>();
    ResolveIds();
}

void PlayerAnimation::OnFrame() {
    SetAnimation();
}

// Slot i of `ids_` belongs to entry i of `Param`, so `kParamNames` must keep the enum's order; a
// new parameter needs its name at the same position. Without an animator the ids become -1.
void PlayerAnimation::ResolveIds() {
    idsFor_ = anim ? anim->controller() : nullptr;
    for (std::size_t i = 0; i < kParamNames.size(); ++i) {
        ids_[i] = anim ? anim->ParameterId(kParamNames[i]) : -1;
    }
}

void PlayerAnimation::SetAnimation() {
    platform::Animator* a = anim.Get();
    const Character* c = character.Get();
    if (a == nullptr || c == nullptr) return;
    // Ids found for one controller need not fit another, so this check has to come before the
    // first write.
    if (a->controller() != idsFor_) ResolveIds();

    const platform::Vec2 v = rb ? rb->velocity() : platform::Vec2{};
    // Forward speed is positive when moving the way the character faces: facing left with x
    // velocity -5 gives 5 forward and -5 backward. Without a body both are 0.
    const float forward = c->faceDir == -1 ? -v.x : v.x;
    a->SetFloat(ids_[kFvelocityX], forward);
    a->SetFloat(ids_[kBvelocityX], -forward);
    a->SetFloat(ids_[kVelocityY], v.y);

    a->SetBool(ids_[kIsWalking], c->isWalking);
    a->SetBool(ids_[kIsRunning], c->isRunning);
    // A missing contact check counts as being in the air.
    a->SetBool(ids_[kIsGround], physicsCheck && physicsCheck->isGround);
    a->SetBool(ids_[kIsHurt], c->isHurt);
    a->SetBool(ids_[kIsDead], c->isDead);
    a->SetBool(ids_[kIsEvade], c->isEvade);
    a->SetBool(ids_[kIsPerfectDodge], c->isPerfectDodge);
    a->SetBool(ids_[kIsAttack], c->isAttack);
    a->SetBool(ids_[kIsLightAttack], c->isLightAttack);
    a->SetBool(ids_[kIsFlourishFront], c->isFlourishFront);
    a->SetBool(ids_[kIsFlourishStand], c->isFlourishStand);
    a->SetBool(ids_[kAfterJab], c->afterJab);
    a->SetBool(ids_[kIsSpell], c->isSpell);
    a->SetBool(ids_[kIsDrink], c->isDrink);
    a->SetBool(ids_[kDrinkEmpty], c->isDrinkEmpty);
}

void PlayerAnimation::Trigger(std::string_view name) {
    if (anim) anim->SetTrigger(name);
}

// Without a character this is false, so the hurt reactions are shown.
bool PlayerAnimation::HeavyAttacking() const {
    return character && character->isHeavyAttack;
}

// Facing right with input -0.5 gives "evadeBack", and so does no input at all unless the character
// is running.
void PlayerAnimation::Evade(int faceDir, float inputDir, bool isRunning) {
    const bool front = isRunning || (faceDir > 0 && inputDir > 0.0f) || (faceDir < 0 && inputDir < 0.0f);
    Trigger(front ? "evadeFront" : "evadeBack");
    // This holds only until the next `SetAnimation`, which writes the character's own `isAttack`
    // again.
    if (anim) anim->SetBool("isAttack", false);
}

void PlayerAnimation::PerfectDodge() {
    Trigger("perfectDodge");
}

void PlayerAnimation::Appel() {
    if (anim) anim->SetBool("isAttack", false);
    Trigger("appel");
}

void PlayerAnimation::SlashAttack(int index) {
    static constexpr std::string_view kNames[] = {"slash1", "slash2", "slash3", "slash4", "slash5"};
    // Indices count from 1 and the array from 0; the range check keeps other values from reading
    // outside it.
    if (index >= 1 && index <= 5) Trigger(kNames[index - 1]);
}

void PlayerAnimation::StandAttack(int index) {
    static constexpr std::string_view kNames[] = {"stand1", "stand2", "stand3", "stand4"};
    if (index >= 1 && index <= 4) Trigger(kNames[index - 1]);
}

void PlayerAnimation::JabAttack(int index) {
    static constexpr std::string_view kNames[] = {"jab1", "jab2", "jab3", "jab4"};
    if (index >= 1 && index <= 4) Trigger(kNames[index - 1]);
}

void PlayerAnimation::InstantStandAttack() {
    Trigger("instantStand");
}
void PlayerAnimation::InstantJabAttack() {
    Trigger("instantJab");
}
void PlayerAnimation::DownKick_1() {
    Trigger("downKick_1");
}

void PlayerAnimation::DownKick_2() {
    // Both axes are zeroed, so none of the kick's speed carries into the landing.
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    Trigger("downKick_2");
}

void PlayerAnimation::DownATK_1() {
    Trigger("downATK_1");
}
void PlayerAnimation::SlashGuard1Attack() {
    Trigger("slashGuard1");
}
void PlayerAnimation::SlashGuard2Attack() {
    Trigger("slashGuard2");
}
void PlayerAnimation::StandGuard1Attack() {
    Trigger("standGuard1");
}
void PlayerAnimation::StandGuard2Attack() {
    Trigger("standGuard2");
}
void PlayerAnimation::JabGuard2Attack() {
    Trigger("jabGuard2");
}
void PlayerAnimation::NormalAttack1() {
    Trigger("normalAttack1");
}
void PlayerAnimation::NormalAttack2() {
    Trigger("normalAttack2");
}
void PlayerAnimation::NormalAttack3() {
    Trigger("normalAttack3");
}
void PlayerAnimation::NormalAttack4() {
    Trigger("normalAttack4");
}
void PlayerAnimation::NormalAttack5() {
    Trigger("normalAttack5");
}
void PlayerAnimation::Ding() {
    Trigger("ding");
}
void PlayerAnimation::SolidStone() {
    Trigger("solidStone");
}
void PlayerAnimation::PlayerDrink() {
    Trigger("drink");
}

void PlayerAnimation::PlayerHurt() {
    if (!HeavyAttacking()) Trigger("hurt");
}

void PlayerAnimation::PlayerHeavyHurt() {
    if (!HeavyAttacking()) Trigger("heavyHurt");
}

void PlayerAnimation::PlayerBeKnockOut() {
    if (!HeavyAttacking()) Trigger("knockOut");
}

// Unlike the hurt reactions, death is triggered during a heavy attack too.
void PlayerAnimation::PlayerDie() {
    Trigger("death");
}

// The next `SetAnimation` fills the parameters again from the character's flags, so flags that
// should not return must be cleared there.
void PlayerAnimation::RebindAnim() {
    if (anim) anim->Rebind();
}
