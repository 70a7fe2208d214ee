#pragma once
// The skill-ball queue as it sits in the battle HUD: the keyboard row along the bottom centre with
// the slot keys 1..9, 0 under it, and the touch row at the bottom right growing leftwards.

namespace platform {
class Object;
}
class Spawner;
class SpawnerMobile;
class SkillQueueUser;

namespace content {

// Both are built under `canvas` (an object with a Canvas) and read the shared ball-set choice.
Spawner& BuildKeyboardQueue(platform::Object& canvas, SkillQueueUser* character);
SpawnerMobile& BuildTouchQueue(platform::Object& canvas, SkillQueueUser* character);

}  // namespace content
