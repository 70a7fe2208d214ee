/*
 * Ties the script classes of the player's animation controller to text names in the platform's
 * global registry. The template helper binds one class to one name, and the public function runs
 * it over the whole set.
 */
#include "player/PlayerStateScripts.h"

#include <string_view>

#include "platform/animation/StateScriptRegistry.h"
#include "player/states/AttackStates.h"
#include "player/states/DrinkFinished.h"
#include "player/states/MovementStates.h"
#include "player/states/ReactionStates.h"
#include "player/states/SpellFinish.h"

namespace {

// Registers once: calling the start-up again leaves the registry as it is, without warnings.
template <class T>
void Register(std::string_view name) {
    // The test goes by name alone: a name already taken keeps its earlier class, even if T is a
    // different one.
    if (!platform::StateScriptRegistry::Contains(name)) platform::StateScriptRegistry::Register<T>(name);
}

}  // namespace

// The strings are looked up as text, so renaming a class must leave its string as the controller
// file has it.
void RegisterPlayerStateScripts() {
    Register<downKick>("downKick");
    Register<EndAnimationFinished>("EndAnimationFinished");
    Register<AttackFinish>("AttackFinish");
    Register<DamageFinish>("DamageFinish");
    Register<DodgeFinish>("DodgeFinish");
    Register<DrinkFinished>("DrinkFinished");
    Register<EvadeFinish>("EvadeFinish");
    Register<FlourishFrontFinished>("FlourishFrontFinished");
    Register<LandFinish>("LandFinish");
    Register<LightAttackFinished>("LightAttackFinished");
    Register<ParryFinish>("ParryFinish");
    Register<SpellFinish>("SpellFinish");
}
