/*
 * Marks the player as casting from entry to exit of a spell state and ends the rock solid. The
 * update can end the cast early, but only on "solidStone"; the exit does the full cleanup for
 * either spell.
 */
#include "player/states/SpellFinish.h"

#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "player/Character.h"
#include "player/SolidStone.h"
#include "player/states/PlayerStateSupport.h"

using namespace player_states;

namespace {
constexpr std::uint32_t kSolidStoneHash = platform::AnimatorNameHash("solidStone");
}

void SpellFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _character = animator.GetComponent<Character>();
    solidStone = animator.GetComponent<SolidStone>();
    Character* c = _character.Get();
    if (c == nullptr) return;
    c->isSpell = true;
    c->allowPress = true;
}

void SpellFinish::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo& state, int) {
    Character* c = _character.Get();
    if (c == nullptr) return;
    // On another spell state a hit changes nothing here. The condition can hold for several
    // updates and the exit calls EndChange again, so EndChange has to bear repeated calls.
    if ((Progress(state) > state.Timing(kRockSolidEnd) || c->isHurt) && state.IsName(kSolidStoneHash)) {
        c->isSpell = false;
        if (solidStone) solidStone->EndChange();
    }
}

void SpellFinish::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo& state, int) {
    // This comes before the character check, so the change ends even without a character.
    if (state.IsName(kSolidStoneHash) && solidStone) solidStone->EndChange();
    Character* c = _character.Get();
    if (c == nullptr) return;
    c->isSpell = false;
    if (c->boxColl) c->boxColl->SetEnabled(true);
    RaiseAttackEnd(*c);
    c->allowPress = true;
}
