// The techniques the queue's attack event plays, the parry-combo confirmations and the combo
// windows opened by the attack animations' events.
//
// A group of N balls calls AttackManager N times in the same frame, each time with ballCount N,
// so a four-ball technique counts four towards fourBallHeavyATKCount (the result panel divides
// by four) and sets its trigger four times, which is still one trigger.

#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "player/Character.h"
#include "player/CharacterAudio.h"
#include "player/Data.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerDamageMultiplier.h"
#include "shell/CountManager.h"

// Maps a technique index to its method and passes the ball count on. The sound and the reading
// event come after the switch, so they also run for an index without a technique and for the guard
// techniques that return early on more than one ball.
void Character::AttackManager(int index, int ballCount) {
    switch (index) {
        case 1:
            Slash(ballCount);
            break;
        case 2:
            Stand(ballCount);
            break;
        case 3:
            Jab(ballCount);
            break;
        case 4:
            Ding(ballCount);
            break;
        case 5:
            SolidStone(ballCount);
            break;
        case 6:
            SlashGuard1(ballCount);
            break;
        case 7:
            SlashGuard2(ballCount);
            break;
        case 8:
            StandGuard1(ballCount);
            break;
        case 9:
            StandGuard2(ballCount);
            break;
        case 10:
            JabGuard2(ballCount);
            break;
        default:
            break;
    }
    if (CharacterAudio* audio = CharacterAudio::Instance()) audio->PlayAttackAudio(index, ballCount);
    reading.Invoke(index, ballCount);
}

// Shared opening of the four-ball Slash(), Stand() and Jab(); the caller then picks the animation.
// isHeavyAttack is what makes GetHurt() return before it stops the character or plays a hurt
// animation, so a branch that wants to stay interruptible has to clear it afterwards.
void Character::BeginHeavyTechnique(int ballCount) {
    if (CountManager* counts = CountManager::Instance()) counts->fourBallHeavyATKCount += 1;
    Multiply(ballCount);
    Stop();
    isAttack = true;
    isHeavyAttack = true;
}

void Character::Multiply(int ballCount) {
    if (playerDamageMultiplier) playerDamageMultiplier->HandleAttackWithMultiplier(ballCount);
}

// Ends the window at once instead of letting Data::OnFrame() run it down. The flag is cleared
// before OnParry is raised, so listeners that read isParry see it already closed.
void Character::CloseParryWindow() {
    if (!data) return;
    data->isParry = false;
    data->OnParry.Invoke(false);
    data->globelParryCounter = 0.0f;
}

void Character::Slash(int ballCount) {
    PlayerAnimation* animation = playerAnimation.Get();
    if (ballCount >= 4) {
        BeginHeavyTechnique(ballCount);
        // Four balls use animation 4 in the air and 5 on the ground. Smaller groups on the ground
        // pass their own count, so two balls give SlashAttack(2), while in the air they share
        // DownATK_1() whatever the count.
        if (animation) animation->SlashAttack(onAir ? 4 : 5);
        return;
    }
    isAttack = true;
    isHeavyAttack = false;
    if (animation) {
        if (onAir) {
            animation->DownATK_1();
        } else {
            animation->SlashAttack(ballCount);
        }
    }
    Stop();
    Multiply(ballCount);
}

void Character::Stand(int ballCount) {
    PlayerAnimation* animation = playerAnimation.Get();
    if (ballCount >= 4) {
        BeginHeavyTechnique(ballCount);
        // The dodge is tested before onAir, so a four-ball stand during a perfect dodge plays the
        // instant attack even in the air. That branch and the air branch leave isHeavyAttack set
        // by BeginHeavyTechnique().
        if (isPerfectDodge) {
            if (animation) animation->InstantStandAttack();
        } else if (onAir) {
            if (animation) animation->SlashAttack(4);
        } else {
            // The on-the-spot four-ball stand ends up not heavy.
            isHeavyAttack = false;
            if (animation) animation->StandAttack(4);
            Stop();
            Multiply(ballCount);
        }
        return;
    }
    isAttack = true;
    isHeavyAttack = false;
    if (animation) {
        if (onAir) {
            animation->DownATK_1();
        } else {
            animation->StandAttack(ballCount);
        }
    }
    Stop();
    Multiply(ballCount);
}

void Character::Jab(int ballCount) {
    PlayerAnimation* animation = playerAnimation.Get();
    if (ballCount >= 4) {
        BeginHeavyTechnique(ballCount);
        // Same order of choice as in Stand(), but here the heavy flag survives all three branches,
        // so no four-ball jab is interrupted by a hurt.
        if (isPerfectDodge) {
            if (animation) animation->InstantJabAttack();
        } else if (onAir) {
            if (animation) animation->SlashAttack(4);
        } else {
            if (animation) animation->JabAttack(4);
            Stop();
            Multiply(ballCount);
        }
        return;
    }
    isAttack = true;
    if (onAir) {
        isHeavyAttack = false;
        if (animation) animation->DownATK_1();
    } else if (animation) {
        animation->JabAttack(ballCount);
    }
    Stop();
    Multiply(ballCount);
}

void Character::Ding(int /*ballCount*/) {
    // Spells set isSpell rather than isAttack and leave the damage multiplier alone; the ball
    // count plays no part. CanDrink() refuses while the flag is set.
    isSpell = true;
    if (playerAnimation) playerAnimation->Ding();
    Stop();
}

void Character::SolidStone(int /*ballCount*/) {
    if (boxColl) boxColl->SetEnabled(false);
    isSpell = true;
    if (playerAnimation) playerAnimation->SolidStone();
    Stop();
    if (data) {
        data->invulnerable = true;
        // Loads the counter directly rather than through TriggerInvulnerable(), which does nothing
        // when the fighter is already invulnerable. Here the full duration starts again in either
        // case.
        data->invulnerableCounter = data->invulnerableDuration;
    }
}

void Character::SlashGuard1(int ballCount) {
    // This follow-up belongs to a single ball. AttackManager() runs once for each ball of a group,
    // so a larger group leaves here each time before any state changes.
    if (ballCount > 1) return;
    if (data) data->invulnerable = true;
    isAttack = true;
    Stop();
    if (playerAnimation) playerAnimation->SlashGuard1Attack();
    comfirmFirstCombo = true;
    // Starting the follow-up uses up the parry window.
    CloseParryWindow();
}

// Unlike SlashGuard1(), this second step accepts any ball count and does not touch the first-combo
// confirmation.
void Character::SlashGuard2(int /*ballCount*/) {
    isAttack = true;
    if (playerAnimation) playerAnimation->SlashGuard2Attack();
    CloseParryWindow();
}

void Character::StandGuard1(int ballCount) {
    // Single balls only, by the same rule as SlashGuard1().
    if (ballCount > 1) return;
    if (data) data->invulnerable = true;
    isAttack = true;
    Stop();
    if (playerAnimation) playerAnimation->StandGuard1Attack();
    comfirmFirstCombo = true;
    CloseParryWindow();
}

void Character::StandGuard2(int /*ballCount*/) {
    isAttack = true;
    if (playerAnimation) playerAnimation->StandGuard2Attack();
    Stop();
    CloseParryWindow();
}

void Character::JabGuard2(int ballCount) {
    if (ballCount > 1) return;
    // The collider is switched off before the push below moves the body.
    if (boxColl) boxColl->SetEnabled(false);
    isAttack = true;
    if (playerAnimation) playerAnimation->JabGuard2Attack();
    Stop();
    // The held direction wins; without one the push goes against faceDir. With inputDirection.x at
    // 0 and faceDir at 1, x is -1 and the impulse is -evadeForce. The impulse follows Stop(), so
    // that call cannot undo it.
    const float x = inputDirection.x != 0.0f ? inputDirection.x : static_cast<float>(-faceDir);
    if (rb) rb->AddImpulse({x * evadeForce, 0.0f});
    CloseParryWindow();
}

// ---- Parry combos ----------------------------------------------------------------------------

void Character::BeginFirstCombo(int comboType) {
    firstComboType = comboType;
    comfirmFirstCombo = true;
    StartRoutine(StopComfirmCombo());
}

void Character::ComfirmCombo(int comboType) {
    comfirmNextCombo = true;
    secondComboType = comboType;
    StartRoutine(StopComfirmCombo());
}

// Shared by both confirmations, so its end clears both flags, whichever of them started it. The
// stored combo types keep their last values.
platform::Routine Character::StopComfirmCombo() {
    co_await platform::WaitSeconds(kComfirmComboSeconds);
    comfirmFirstCombo = false;
    comfirmNextCombo = false;
}

platform::Routine Character::StopNextCombo() {
    co_await platform::WaitSeconds(kNextComboSeconds);
    // canNextCombo is read after the wait, not at its start: if it has been set by then, the
    // window stays open.
    if (!canNextCombo) canCombo = false;
}

// ---- Combo windows (animation events) ----------------------------------------------------------

void Character::NormalAttackCombo() {
    // Lets the next press through and allows the light-attack chain to go on.
    allowPress = true;
    canNormalAttackCombo = true;
}

// Opens the combo window with a time limit, whereas FirstCombo() opens the same window and starts
// no timer.
void Character::NextCombo() {
    canCombo = true;
    StartRoutine(StopNextCombo());
}

void Character::FirstCombo() {
    canCombo = true;
}

// Returns the attack state to rest and the light chain to its first step. isSpell, canCombo and
// the combo confirmations are left as they are.
void Character::ClearAttack() {
    isLightAttack = false;
    isAttack = false;
    isHeavyAttack = false;
    normalAttackCombo = 1;
    canNormalAttackCombo = true;
}
