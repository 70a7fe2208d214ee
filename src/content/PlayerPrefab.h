#pragma once
// The player as a battle scene places it: the root object tagged "Player" with its body, body
// collider, combat record, ground check, forces, damage multiplier, rock-solid look, animator
// (the "player" controller), figure, animation driver and character; the hit areas, parry area,
// perfect-dodge area and spell areas the clips switch on; the staff and its glow.
//
// The scene then connects the player to the rest of the battle with WirePlayer().

#include <string_view>

#include "content/CharacterAnimations.h"
#include "content/PhysicsLayers.h"
#include "content/PlayerTuning.h"
#include "platform/core/Math.h"
#include "platform/physics/Layers.h"

namespace platform {
class Object;
}
class Character;
class FashuSkill;
class Spawner;

namespace content {

struct PlayerPrefabOptions {
    platform::Vec2 position{-60.0f, 0.0f};
    PlayerTuning tuning{};
    platform::LayerMask groundMask = platform::LayerBit(kGroundLayer);
    int layer = kFighterLayer;
    // The animation file of assets/animation.
    std::string_view controller = kPlayerAnimation;
};

// Builds the player in the scene being built (state scripts are registered on the way).
platform::Object& BuildPlayer(const PlayerPrefabOptions& options = {});

// The scene wiring: the opponent, the spell cool-downs of the HUD, the skill-ball queue (the slot
// keys ask it, its attack event plays the techniques) and the player's own record's events.
void WirePlayer(Character& character, platform::Object* opponent, FashuSkill* fashuSkill, Spawner* queue);

}  // namespace content
