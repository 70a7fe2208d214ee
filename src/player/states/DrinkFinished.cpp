/*
 * Runs the drink while one of its animator states plays. Entering caches the character and raises
 * the drink flag. Each update writes the progress and the elapsed time to the character,
 * cross-fades to another drink state when the horizontal input changed, and last tests whether the
 * drink is over. Nothing here resets the timer, so it runs on through a cross-fade.
 */
#include "player/states/DrinkFinished.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "player/Character.h"
#include "player/states/PlayerStateSupport.h"

using namespace player_states;

void DrinkFinished::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _character = animator.GetComponent<Character>();
    Character* c = _character.Get();
    if (c == nullptr) return;
    _lastInputX = c->inputDirection.x;
    c->isDrink = true;
}

void DrinkFinished::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                                  int) {
    Character* c = _character.Get();
    if (c == nullptr) return;
    c->drinkProcess = Progress(state);
    c->drinkTimer += platform::Time::deltaTime;

    const float x = c->inputDirection.x;
    if (ShouldChangeDirection(x)) {
        const std::string_view target = c->isDrinkEmpty ? GetTargetStateDrinkEmpty(x) : GetTargetState(x);
        // The drink goes on at the same progress with the walking or standing legs.
        if (c->drinkTimer <= kLatestSwitchSeconds)
            animator.CrossFade(target, kCrossFade, kDrinkLayer, c->drinkProcess);
    }
    _lastInputX = x;

    // Whichever comes first ends the drink: the fraction, the duration or an interruption. At 2.2
    // seconds it ends even if the animation has not reached its fraction.
    if (c->drinkProcess >= state.Timing(kDrinkEnd) || c->drinkTimer >= drinkDuration || c->isHurt ||
        !OnGround(*c) || c->isSpell || c->isEvade || c->isDead) {
        c->isDrink = false;
        c->isWalking = false;
    }
}

// A cross-fade to another drink state also exits this one, so the drink flag falls in the update
// and not here.
void DrinkFinished::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {}

int DrinkFinished::Heading(float inputX) const {
    // Without a character the facing counts as 1. Input -0.5 gives 1 with facing -1, and -1 with
    // facing 1.
    const int face = _character ? _character->faceDir : 1;
    if ((inputX > 0.0f && face == 1) || (inputX < 0.0f && face == -1)) return 1;
    if ((inputX > 0.0f && face == -1) || (inputX < 0.0f && face == 1)) return -1;
    return 0;
}

std::string_view DrinkFinished::GetTargetState(float inputX) const {
    switch (Heading(inputX)) {
        case 1:
            return "walk-front-drink";
        case -1:
            return "walk-back-drink";
        default:
            return "drink";
    }
}

std::string_view DrinkFinished::GetTargetStateDrinkEmpty(float inputX) const {
    switch (Heading(inputX)) {
        case 1:
            return "walk_front_drink_empty";
        case -1:
            return "walk_back_drink_empty";
        default:
            return "drink";
    }
}

bool DrinkFinished::ShouldChangeDirection(float currentInputX) const {
    return currentInputX != _lastInputX;
}
