#pragma once
// DaSheng as its battle scene places it: the root tagged "Enemy" with body, body box, combat
// record, ground probes, forces, rock-solid look, animator and figure (the "dasheng" file), its
// cues (DaShengAudio, which its animations call by name), the boss itself, its animation driver and
// its difficulty applier; the forty-eight hit areas its clips switch on (the heavy smashes strong)
// and the glint that flashes on the staff before each blow.

#include "content/GuangZhiPrefab.h"
#include "platform/core/Math.h"

class DaShengCanQu;

namespace content {

struct DaShengTuning {
    float walkSpeed = 15.0f;
    float bossScale = 1.0f;
    // The leap back and the evades: a change of speed of this much.
    float appelForce = 36.0f;
    platform::Vec2 bodySize{14.0f, 36.0f};
    float invulnerableDuration = 0.35f;
    float lightInvulnerableDuration = 0.12f;
    float frozeDuration = 3.0f;
    float globelParryTime = 0.3f;
    // Hit areas, x forward and y up from the feet: the staff reaches about 40, fists and feet 24.
    HitBox staffSwing{{24, 20}, {34, 30}};   // level and diagonal slashes
    HitBox staffSmash{{28, 12}, {40, 26}};   // the overhead smashes into the ground
    HitBox staffThrust{{30, 22}, {34, 10}};  // jabs
    HitBox staffSweep{{24, 9}, {38, 18}};    // low sweeps
    HitBox staffRise{{22, 30}, {28, 32}};    // rising strikes
    HitBox staffSpin{{14, 22}, {40, 40}};    // flourishes, all round
    HitBox distance{{36, 12}, {48, 24}};     // the leaping smash from afar
    HitBox kick{{20, 14}, {22, 16}};         // front kicks
    HitBox stamp{{20, 5}, {26, 12}};         // down kicks
    HitBox punch{{19, 26}, {18, 12}};        // front punches
    platform::Vec2 glintPosition{20, 34};
};

struct DaShengOptions {
    platform::Vec2 position{60.0f, 0.0f};
    DaShengTuning tuning{};
    // Whom the boss hunts: the player's root object.
    platform::Object* target = nullptr;
};

// Builds DaSheng in the scene being built; its record is wired to the boss's reactions.
DaShengCanQu& BuildDaSheng(const DaShengOptions& options);

}  // namespace content
