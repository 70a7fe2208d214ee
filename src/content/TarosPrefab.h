#pragma once
// The sparring adept as the main and guide scenes place it: the root tagged "Enemy" with body,
// body box, feet, combat record, probes, animator and figure (the "taros" file), rock-solid look,
// its cues (EnemyAudio, with GuangZhi's monk voice, the staff on flesh and the grinding stone of
// its rock solid), and the Taros2 itself; the hit areas its clips open (the staff's slash, stand,
// jab and quick sweep, and the swing that shakes the camera on its two heaviest blows) and its
// rock-solid area. Its record is wired to the enemy's reactions.

#include "platform/core/Math.h"

namespace platform {
class Object;
}
class Character;
class Taros2;

namespace content {

struct TarosTuning {
    float walkSpeed = 14.0f;
    float runSpeed = 40.0f;
    float hurtForce = 22.0f;
    float evadeForce = 42.0f;
    float appelForce = 30.0f;
    float maxHealth = 420.0f;
    float guard = 80.0f;
    float invulnerableDuration = 0.35f;
    float lightInvulnerableDuration = 0.12f;
    float frozeDuration = 3.0f;
    float globelParryTime = 0.3f;
    // Body: the feet at the origin, a box about 28 tall and 10 wide above them (as the player's).
    platform::Vec2 bodySize{10.0f, 28.0f};
    // While a slash or a stand leans into the blow, the box leans a little with it.
    platform::Vec2 leaningOffset{1.0f, 13.5f};
    // The staff's reach, centred ahead of the adept (x forward, y up from the feet).
    platform::Vec2 hitOffset{13.0f, 14.0f};
    platform::Vec2 hitSize{20.0f, 18.0f};
    platform::Vec2 solidStoneSize{14.0f, 32.0f};
    platform::Vec2 glintPosition{16.0f, 20.0f};  // on the staff as a blow begins
    int slashDamage = 22;
    int standDamage = 20;
    int jabDamage = 16;
    int sweepDamage = 12;  // the quick normal slash
};

struct TarosOptions {
    platform::Vec2 position{60.0f, 0.0f};
    TarosTuning tuning{};
    platform::Object* target = nullptr;  // the player's root
    Character* player = nullptr;         // its heavy blows shake the camera
    bool trainingMode = false;           // stands and waits to be told what to play
};

Taros2& BuildTaros(const TarosOptions& options);

}  // namespace content
