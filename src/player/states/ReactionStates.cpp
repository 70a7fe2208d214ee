/*
 * Holds the hurt, evade and dodge flags while their animations play. Each script caches its
 * components on entry, lowers flags in the update once the progress reaches a named fraction, and
 * lowers them again on exit. The exit matters when a state is left before its fraction, since the
 * flags would otherwise stay up. The two evasion scripts also hold the invulnerable flag from
 * entry to exit.
 */
#include "player/states/ReactionStates.h"

#include "platform/animation/Animator.h"
#include "player/Character.h"
#include "player/Data.h"
#include "player/states/PlayerStateSupport.h"

using namespace player_states;

namespace {
constexpr std::uint32_t kKnockOutHash = platform::AnimatorNameHash("knockOut");
}

// ---- DamageFinish ------------------------------------------------------------------------------

void DamageFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _character = animator.GetComponent<Character>();
    if (Character* c = _character.Get()) c->allowPress = true;
}

void DamageFinish::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo& state, int) {
    Character* c = _character.Get();
    if (c == nullptr) return;
    const float p = Progress(state);
    const bool knockOut = state.IsName(kKnockOutHash);
    // The flag is raised first and lowered after, so an update past the end fraction leaves isHurt
    // false, while each earlier one sets it again if something else cleared it.
    if (knockOut) {
        c->isHurt = true;
        c->canCombo = true;
        if (p >= state.Timing(kKnockOutEnd)) {
            c->isHurt = false;
            c->isKnockOut = false;
        }
    }
    // The knock-out is excluded because the light fraction would otherwise lower its isHurt too.
    if (p >= state.Timing(kLightEnd) && !c->isHeavyHurt && !knockOut) c->isHurt = false;
    // Nothing ends a heavy hurt before the earliest fraction, not even death. With fractions of
    // say 0.5 and 0.8, input at 0.6 ends it at once, and without any of the other causes it lasts
    // until 0.8.
    if (p >= state.Timing(kHeavyEarliestEnd) && c->isHeavyHurt &&
        (c->isSpell || c->isEvade || HasInput(*c) || p >= state.Timing(kHeavyEnd) || c->isDead)) {
        c->isHurt = false;
        c->isHeavyHurt = false;
    }
}

void DamageFinish::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    Character* c = _character.Get();
    if (c == nullptr) return;
    c->isHurt = false;
    c->isKnockOut = false;
    c->isHeavyHurt = false;
    c->allowPress = true;
}

// ---- EvadeFinish -------------------------------------------------------------------------------

void EvadeFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _data = animator.GetComponent<Data>();
    _character = animator.GetComponent<Character>();
    if (_data) _data->invulnerable = true;
    if (_character) _character->allowPress = true;
}

void EvadeFinish::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo& state, int) {
    // Only the evade flag falls here; the invulnerability lasts until the exit.
    if (_character && Progress(state) >= state.Timing(kEvadeEnd)) _character->isEvade = false;
}

void EvadeFinish::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    if (Character* c = _character.Get()) c->isEvade = false;
    // At once, whatever the invulnerability counter says.
    if (_data) _data->invulnerable = false;
    // Whatever speed the evade left on the body is removed, so the next state starts at rest.
    if (Character* c = _character.Get()) Stop(*c);
}

// ---- DodgeFinish -------------------------------------------------------------------------------

void DodgeFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _data = animator.GetComponent<Data>();
    _character = animator.GetComponent<Character>();
    if (_data) _data->invulnerable = true;
}

void DodgeFinish::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo& state, int) {
    if (_character && Progress(state) >= state.Timing(kPerfectDodgeEnd)) _character->isPerfectDodge = false;
}

void DodgeFinish::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    // The update lowers only isPerfectDodge, so in this script isEvade stays as it is until the
    // exit.
    if (Character* c = _character.Get()) c->isEvade = false;
    if (_data) _data->invulnerable = false;
    if (Character* c = _character.Get()) c->isPerfectDodge = false;
}
