// Drinking, and the reactions to hurts, knock-outs, death and perfect dodges.

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Body.h"
#include "player/Attack.h"
#include "player/Character.h"
#include "player/CharacterAudio.h"
#include "player/Data.h"
#include "player/PlayerAnimation.h"
#include "shell/CountManager.h"

// ---- Drink ---------------------------------------------------------------------------------

bool Character::CanDrink() const {
    // Each flag here marks an action or reaction that excludes drinking. isDrink is one of them,
    // so a second press during a drink cannot start a second heal. isDrinkEmpty is not tested,
    // because Drink() handles an empty gourd itself.
    return OnGround() && !isEvade && !isDrink && !isAttack && !Invulnerable() && !isSpell && !isHeavyAttack &&
           !isPerfectDodge && !isHurt && !isHeavyHurt && !isFlourishFront;
}

void Character::Drink(const Context& /*context*/) {
    Drink();
}

void Character::Drink() {
    if (!CanDrink()) return;
    drinkTimer = 0.0f;
    // Set before the routine starts, because DrinkComplete() reads it again after its delay.
    isDrink = true;
    if (playerAnimation) playerAnimation->PlayerDrink();
    // With nothing left to drink the animation still plays, but there is no sound and no healing
    // routine.
    if (!isDrinkEmpty) {
        if (CharacterAudio* audio = CharacterAudio::Instance()) audio->PlayDrinkAudio();
        StartRoutine(DrinkComplete());
    }
}

platform::Routine Character::DrinkComplete() {
    co_await platform::WaitSeconds(kDrinkHealDelay);
    // Whatever clears isDrink during the delay cancels the drink: no health is given and
    // drinkVolumeChange is not raised.
    if (!isDrink) co_return;
    platform::Log::Info("喝酒回血成功！");
    if (data) data->Heal(healValue);
    drinkVolumeChange.Invoke();
}

void Character::DrinkEmpty(bool drinkEmpty) {
    isDrinkEmpty = drinkEmpty;
    if (!drinkEmpty) {
        if (CountManager* counts = CountManager::Instance()) counts->drinkCount += 1;
    }
}

// ---- Hurt, knock-out, death ------------------------------------------------------------------

void Character::GetHurt(platform::Transform& attacker) {
    // Set ahead of the early return below, so even a hit that does not interrupt a heavy technique
    // makes CanDrink() refuse.
    isHurt = true;
    const Attack* attack = attacker.object().GetComponent<Attack>();
    // An attacker without an Attack component counts as 0 damage and gets the light reaction.
    const int d = attack != nullptr ? attack->Damage : 0;
    if (CharacterAudio* audio = CharacterAudio::Instance()) audio->PlayHurtAudio();

    // A four-ball technique is not interrupted; its state script ends it early.
    if (isHeavyAttack) return;

    Stop();
    // With the counter at zero, Data::OnFrame() closes a parry window that is still open on its
    // next run.
    if (data) data->globelParryCounter = 0.0f;
    if (CountManager* counts = CountManager::Instance()) counts->cumulativeInjury += d;

    // The limit is inclusive: a blow of exactly kHeavyHurtDamage is still light, one point more is
    // heavy.
    if (d <= kHeavyHurtDamage) {
        if (playerAnimation) playerAnimation->PlayerHurt();
        return;
    }
    FlipTo();
    // A heavy reaction already running starts over from the default state.
    if ((isHeavyHurt || isKnockOut) && playerAnimation) playerAnimation->RebindAnim();
    if (playerAnimation) playerAnimation->PlayerHeavyHurt();
    isHeavyHurt = true;
}

void Character::BeKnockOut() {
    isHurt = true;
    isKnockOut = true;
    if (playerAnimation) playerAnimation->PlayerBeKnockOut();
    Stop();
    if (data) data->globelParryCounter = 0.0f;
    canCombo = true;
}

void Character::PlayerDead() {
    // Data::CheckOutside() raises OnDie again on each physics step of the overlap, so a repeated
    // death must not replay the sound and animation.
    if (isDead) return;
    if (CharacterAudio* audio = CharacterAudio::Instance()) audio->PlayDieAudio();
    if (playerAnimation) playerAnimation->PlayerDie();
    DisablePlayerInput();
    isHurt = true;
    isHeavyHurt = true;
    isDead = true;
}

// ---- Perfect dodge ---------------------------------------------------------------------------

void Character::PerfectDodge() {
    platform::Log::Info("完美闪避位移");
    if (CharacterAudio* audio = CharacterAudio::Instance()) audio->PlayPerfectDodgeAudio();
    // While this is set, four-ball Stand() and Jab() play their instant attacks.
    isPerfectDodge = true;
    if (CountManager* counts = CountManager::Instance()) counts->perfectDodgeCount += 1;
    if (playerAnimation) playerAnimation->PerfectDodge();
    StartRoutine(StopPerfectDodge());
}

platform::Routine Character::StopPerfectDodge() {
    // This wait runs in scaled time, so a slow motion lengthens the dodge state.
    co_await platform::WaitSeconds(kPerfectDodgeSeconds);
    isPerfectDodge = false;
}
