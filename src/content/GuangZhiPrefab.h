#pragma once
// GuangZhi as its battle scene places it: the root tagged "Enemy" with body, body box, combat
// record, ground probes, forces, rock-solid look, animator and figure (the "guangzhi" file), the
// boss itself, its animation driver and its difficulty applier; the six hit areas its clips switch
// on (the two heavy ones strong) and the glint that flashes on the glaive before each blow.

#include "content/EnemyBody.h"
#include "platform/core/Math.h"

namespace platform {
class Object;
}
class GuangZhi;

namespace content {

struct GuangZhiTuning {
    float walkSpeed = 16.0f;
    float bossScale = 1.0f;
    float appelForce = 30.0f;
    platform::Vec2 bodySize{11.0f, 33.0f};
    float invulnerableDuration = 0.35f;
    float lightInvulnerableDuration = 0.12f;
    float frozeDuration = 3.0f;
    float globelParryTime = 0.3f;
    // The hit areas its clips switch on, one per blow (the two heavy ones strong), and where the
    // glint flashes on the glaive.
    HitBox upAtk{{17, 24}, {24, 26}};
    HitBox downAtk{{19, 5}, {28, 12}};
    HitBox heavyAtk{{20, 14}, {30, 30}};
    HitBox heavyAtkFinal{{24, 11}, {38, 24}};
    HitBox dashAtk{{16, 14}, {28, 22}};
    HitBox distanceAtk{{12, 14}, {14, 14}};
    platform::Vec2 glintPosition{14, 27};
};

struct GuangZhiOptions {
    platform::Vec2 position{60.0f, 0.0f};
    GuangZhiTuning tuning{};
    // Whom the boss hunts: the player's root object.
    platform::Object* target = nullptr;
};

// Builds GuangZhi in the scene being built; its record is wired to the boss's reactions.
GuangZhi& BuildGuangZhi(const GuangZhiOptions& options);

}  // namespace content
