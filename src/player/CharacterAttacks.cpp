// The normal attack chain and the air down-kick, the flourish, the two spell keys and the ten
// skill-ball keys.

#include "platform/physics/Body.h"
#include "player/Character.h"
#include "player/Data.h"
#include "player/FashuSkill.h"
#include "player/PlayerAnimation.h"
#include "shell/CountManager.h"

// ---- Normal attack -------------------------------------------------------------------------

namespace {

// Blow 1..5 of the chain; any other value plays nothing.
void PlayNormalAttack(PlayerAnimation* animation, int blow) {
    if (animation == nullptr) return;
    switch (blow) {
        case 1:
            animation->NormalAttack1();
            break;
        case 2:
            animation->NormalAttack2();
            break;
        case 3:
            animation->NormalAttack3();
            break;
        case 4:
            animation->NormalAttack4();
            break;
        case 5:
            animation->NormalAttack5();
            break;
        default:
            break;
    }
}

}  // namespace

void Character::NormalAttack(const Context& /*context*/) {
    // Off the ground the press becomes a down-kick. The ground test that follows then returns, so
    // the same press does not also start a blow of the chain.
    if (!OnGround() && !isHurt && !isHeavyHurt) {
        isAttack = true;
        Stop();
        if (playerAnimation) playerAnimation->DownKick_1();
    }
    // isAttack is not tested here: a follow-up blow may be pressed while the previous one still
    // has it set, and canNormalAttackCombo decides whether the chain is open to it.
    if (!OnGround() || !canNormalAttackCombo || isEvade || Invulnerable() || isHeavyAttack || isSpell ||
        isDrink || isPerfectDodge || isHurt || isHeavyHurt || isFlourishFront || onAir) {
        return;
    }
    isRunning = false;
    comfirmNormalAttackCombo = true;
    isLightAttack = true;
    isAttack = true;
    Stop();
    // The blow number is read but not advanced here; with normalAttackCombo at 3 the third blow
    // plays, and a repeated press plays it again until the number changes.
    PlayNormalAttack(playerAnimation.Get(), normalAttackCombo);
}

void Character::NormalAttack() {
    // The touch button has no down-kick: off the ground it simply refuses. Drinking and onAir are
    // not among its refusals.
    if (!OnGround() || !canNormalAttackCombo || isEvade || Invulnerable() || isHeavyAttack || isSpell ||
        isPerfectDodge || isHurt || isHeavyHurt || isFlourishFront) {
        return;
    }
    isRunning = false;
    comfirmNormalAttackCombo = true;
    isLightAttack = true;
    isAttack = true;
    Stop();
    PlayNormalAttack(playerAnimation.Get(), normalAttackCombo);
}

// ---- Flourish ------------------------------------------------------------------------------

void Character::FlowerFront(const Context& /*context*/) {
    if (!OnGround() || isEvade || Invulnerable() || isAttack || isSpell || isHurt || isHeavyHurt) return;
    // Setting isAttack makes OnPhysicsStep return early, so the movement methods do not drive the
    // body while the flourish is held.
    isLightAttack = true;
    isAttack = true;
    // The direction held at the moment of the press picks the variant, and the two flags are set
    // as opposites so that one flourish is active. Turning the stick later does not switch it.
    if (inputDirection.x != 0.0f) {
        isFlourishFront = true;
        isFlourishStand = false;
        RaiseZoom(true);
    } else {
        isFlourishStand = true;
        isFlourishFront = false;
        RaiseZoom(false);
    }
}

void Character::FlowerFrontEnd(const Context& /*context*/) {
    isFlourishFront = false;
    isFlourishStand = false;
    isLightAttack = false;
    isAttack = false;
    RaiseZoom(false);
}

// ---- Spell keys ----------------------------------------------------------------------------

void Character::Fashu1(const Context& /*context*/) {
    SpellKey(1);
}
void Character::Fashu2(const Context& /*context*/) {
    SpellKey(2);
}
void Character::Fashu1() {
    SpellTouch(1);
}
void Character::Fashu2() {
    SpellTouch(2);
}

namespace {

bool Cooling(const FashuSkill* skill, int slot) {
    // Without a skill component nothing is cooling, so the spell is not refused on that ground.
    if (skill == nullptr) return false;
    return slot == 1 ? skill->isCoolDownMask1 : skill->isCoolDownMask2;
}

void CountSpell(int slot) {
    CountManager* counts = CountManager::Instance();
    if (counts == nullptr) return;
    if (slot == 1) {
        counts->fashu1_Count += 1;
    } else {
        counts->fashu2_Count += 1;
    }
}

}  // namespace

void Character::SpellKey(int slot) {
    // A light attack, invulnerability or a perfect dodge does not refuse the key. It may therefore
    // cut into a running blow, which is why the attack state is reset below; a heavy attack does
    // refuse it.
    if (!OnGround() || isEvade || isHeavyAttack || isSpell || Cooling(fashuSkill.Get(), slot) || isHurt ||
        isHeavyHurt || isFlourishFront) {
        return;
    }
    isSpell = true;
    CountSpell(slot);
    // The rebind cuts the blow's animation short, so its flags are cleared here instead of waiting
    // for that animation to do it. The chain reopens at blow 1.
    isLightAttack = false;
    isAttack = false;
    isHeavyAttack = false;
    normalAttackCombo = 1;
    canNormalAttackCombo = true;
    Stop();
    if (playerAnimation) {
        // Back to the default state: a running attack animation is cancelled.
        playerAnimation->RebindAnim();
        // Has to come after the rebind, which would otherwise throw away the spell animation just
        // requested.
        if (slot == 1) {
            playerAnimation->Ding();
        } else {
            playerAnimation->SolidStone();
        }
    }
    // The cooldown is requested as the spell begins, with the same slot number that Cooling()
    // tested.
    if (fashuSkill) fashuSkill->CoolDown(slot);
}

void Character::SpellTouch(int slot) {
    // The touch button also refuses during an attack, invulnerability or a perfect dodge. With no
    // blow to interrupt, it needs neither the rebind nor the chain reset of the key version.
    if (!OnGround() || isEvade || isHeavyAttack || isSpell || Cooling(fashuSkill.Get(), slot) || isHurt ||
        isHeavyHurt || isFlourishFront || Invulnerable() || isPerfectDodge || isAttack) {
        return;
    }
    CountSpell(slot);
    isSpell = true;
    Stop();
    if (playerAnimation) {
        if (slot == 1) {
            playerAnimation->Ding();
        } else {
            playerAnimation->SolidStone();
        }
    }
    if (fashuSkill) fashuSkill->CoolDown(slot);
}

// ---- Skill-ball keys -----------------------------------------------------------------------

void Character::SlotKey(int slot) {
    // An attack in the air accepts the ball without consulting allowPress. Closing allowPress here
    // also shuts the ground branches below to the same press, unless a listener reopens it.
    if (onAir && isAttack) {
        allowPress = false;
        skillBall.Invoke(slot, false);
    }
    if (!OnGround() || isEvade) return;
    const bool parry = data && data->isParry;
    if (!Invulnerable() && !isAttack && !isSpell && !parry && !isHurt && !isHeavyHurt && allowPress) {
        // Closed before the event is raised, so a listener that reopens it during Invoke is not
        // overwritten afterwards.
        allowPress = false;
        skillBall.Invoke(slot, false);
        return;
    }
    // During a parry the ball counts as a combo and needs canCombo; isAttack does not matter here.
    // Slot 3 in an open parry raises (3, true), with canCombo closed it raises nothing, and
    // outside a parry the branch above raises (3, false).
    if (!Invulnerable() && canCombo && !isSpell && parry && !isHurt && !isHeavyHurt && allowPress) {
        allowPress = false;
        skillBall.Invoke(slot, true);
    }
}

void Character::SlotTouch(int slot) {
    if (onAir && isAttack) skillBall.Invoke(slot, false);
    if (!OnGround() || isEvade) return;
    const bool parry = data && data->isParry;
    // Touch presses read allowPress but leave it as it is, and a flourish with movement refuses
    // them, which the keys do not check.
    if (!Invulnerable() && !isAttack && !isSpell && !parry && !isHurt && !isHeavyHurt && allowPress &&
        !isFlourishFront) {
        skillBall.Invoke(slot, false);
        return;
    }
    if (!Invulnerable() && canCombo && !isSpell && parry && !isHurt && !isHeavyHurt && allowPress &&
        !isFlourishFront) {
        skillBall.Invoke(slot, true);
    }
}

// The ten key handlers differ just in the slot number, counted from 1, so a change to the rules
// belongs in SlotKey.
void Character::One(const Context& /*context*/) {
    SlotKey(1);
}
void Character::Two(const Context& /*context*/) {
    SlotKey(2);
}
void Character::Three(const Context& /*context*/) {
    SlotKey(3);
}
void Character::Four(const Context& /*context*/) {
    SlotKey(4);
}
void Character::Five(const Context& /*context*/) {
    SlotKey(5);
}
void Character::Six(const Context& /*context*/) {
    SlotKey(6);
}
void Character::Seven(const Context& /*context*/) {
    SlotKey(7);
}
void Character::Eight(const Context& /*context*/) {
    SlotKey(8);
}
void Character::Nine(const Context& /*context*/) {
    SlotKey(9);
}
void Character::Ten(const Context& /*context*/) {
    SlotKey(10);
}

// The touch buttons use the same numbers 1 to 10 but go through SlotTouch, so a rule changed for
// the keys has to be changed there too.
void Character::One_Mobile() {
    SlotTouch(1);
}
void Character::Two_Mobile() {
    SlotTouch(2);
}
void Character::Three_Mobile() {
    SlotTouch(3);
}
void Character::Four_Mobile() {
    SlotTouch(4);
}
void Character::Five_Mobile() {
    SlotTouch(5);
}
void Character::Six_Mobile() {
    SlotTouch(6);
}
void Character::Seven_Mobile() {
    SlotTouch(7);
}
void Character::Eight_Mobile() {
    SlotTouch(8);
}
void Character::Nine_Mobile() {
    SlotTouch(9);
}
void Character::Ten_Mobile() {
    SlotTouch(10);
}
