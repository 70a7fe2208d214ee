#pragma once
// The Tiger Vanguard as his battle scene places him: the root tagged "Enemy" with body, body box,
// combat record, ground probes, his force manager, rock-solid look, animator and figure (the
// "tiger" file), his cues (TigerPioneerAudio, which his animations call by name), the boss itself,
// its animation driver and its difficulty applier; the twelve hit areas his clips switch on (the
// smashes, cuts, stomp and straight punch strong) and the glint that flashes before each blow.
// Two ink bursts in the scene mark where a teleport takes him from and where it puts him.

#include "content/GuangZhiPrefab.h"
#include "platform/core/Math.h"

class TigerPioneer;

namespace content {

struct TigerPioneerTuning {
    float walkSpeed = 18.0f;
    float bossScale = 1.0f;
    float appelForce = 30.0f;
    platform::Vec2 bodySize{15.0f, 31.0f};
    float invulnerableDuration = 0.35f;
    float lightInvulnerableDuration = 0.12f;
    float frozeDuration = 3.0f;
    float globelParryTime = 0.3f;
    // Hit areas, x forward and y up from the feet: fists and claws reach about 20, the saber 30.
    HitBox fallAttack1{{20, 8}, {28, 18}};     // the double-fist smash
    HitBox fallAttack2{{19, 6}, {26, 14}};     // the heavy-fist smash and the earth-splitting fist
    HitBox gouQuan{{17, 20}, {20, 18}};        // hooks, uppercut and claws
    HitBox kick{{18, 14}, {24, 16}};           // the whirlwind and turning kicks
    HitBox baDaoZhan{{26, 14}, {40, 22}};      // the draw cut, the longest reach
    HitBox duanYeZhan{{24, 12}, {34, 26}};     // the overhead cleave
    HitBox zhongCai{{14, 3}, {34, 8}};         // the stomp's splash along the water
    HitBox zhiQuan{{19, 18}, {22, 14}};        // straight punches and the shoulder bash
    HitBox huXiao1{{10, 16}, {26, 30}};        // the roar, near
    HitBox huXiao2{{18, 16}, {42, 34}};        // the roar, rolling out
    HitBox xiaPiZhan{{24, 12}, {30, 24}};      // downward cuts
    HitBox shangLiaoZhan{{24, 18}, {32, 28}};  // rising and sweeping cuts
    platform::Vec2 glintPosition{12, 24};
};

struct TigerPioneerOptions {
    platform::Vec2 position{60.0f, 0.0f};
    TigerPioneerTuning tuning{};
    // Whom the boss hunts: the player's root object.
    platform::Object* target = nullptr;
};

// Builds the Tiger Vanguard in the scene being built; his record is wired to the boss's reactions.
TigerPioneer& BuildTigerPioneer(const TigerPioneerOptions& options);

}  // namespace content
