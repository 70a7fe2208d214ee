#pragma once
// The staff's trail: while an attack swings, fading after-images of the weapon are left behind it
// every `spawnInterval`, each whitening, shrinking to 80 % and vanishing over `fadeDuration`.
//
// The ghosts are pooled. On creation a root object "<object name>_GhostPool" is made at the
// scene's top level (so the ghosts stay where the weapon was while the fighter moves on) and filled
// with enough ghosts for two lifetimes of trail; a trail that outruns it grows the pool by
// `dynamicExpandStep` with a warning. The pool only grows and dies with the component.
//
// The clips call it through the animation events "StartTrail" and "StopTrail", bound on the
// animator of this object or its nearest ancestor with one. A trail started by a clip also ends
// when its state is left before the clip's own "StopTrail" (a swing cut short by a blow), so that a
// cancelled attack never leaves a trail running.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Animator;
class Object;
class SpriteRenderer;
struct Sprite;
}  // namespace platform

class WeaponShadow : public platform::Component {
  public:
    static constexpr std::string_view kStartTrailEvent = "StartTrail";
    static constexpr std::string_view kStopTrailEvent = "StopTrail";
    static constexpr std::string_view kPoolSuffix = "_GhostPool";
    // The least lifetime of a ghost, in intervals: a ghost still shows when the next one comes.
    static constexpr float kLeastLifeInIntervals = 1.5f;
    static constexpr int kLeastPoolSize = 8;
    static constexpr int kLeastExpandStep = 3;
    // A ghost shrinks to this share of its size as it fades.
    static constexpr float kEndScale = 0.8f;

    // The weapon's bone: each ghost takes its world pose.
    platform::Ref<platform::Object> weaponBone;
    // The weapon's sprite: its image, colour and sorting order are the ghosts'.
    platform::Ref<platform::SpriteRenderer> weaponVisual;
    // The heavy weapon's sprite, for scenes that carry one; the trail follows `weaponVisual`.
    platform::Ref<platform::SpriteRenderer> HeavyWeaponVisual;
    float fadeDuration = 0.3f;
    float spawnInterval = 0.05f;
    int minPoolSize = 10;
    int dynamicExpandStep = 5;
    bool isTrailActive = false;
    std::shared_ptr<platform::Sprite> currentSprite;
    platform::Ref<platform::Object> poolParent;

    void StartTrail();
    void StopTrail();

    // Idle ghosts, oldest first, and the ghosts fading now.
    std::size_t idleCount() const { return idleCount_; }
    const std::vector<platform::SpriteRenderer*>& activeGhosts() const { return activeGhosts_; }
    std::size_t totalGhosts() const { return idleCount_ + activeGhosts_.size(); }

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ExpandPool(int count);
    void CreateGhost();
    void ReturnToPool(platform::SpriteRenderer& ghost);
    platform::SpriteRenderer* TakeOldestIdle();
    void StartTrailFromClip(std::string_view clip);
    platform::Routine TrailRoutine();
    platform::Routine GhostFade(platform::SpriteRenderer& ghost);

    // The idle ghosts as a ring: `idleHead_` is the oldest. Sized to every ghost there is, so
    // taking and returning ghosts never allocates.
    std::vector<platform::SpriteRenderer*> idleRing_;
    std::size_t idleHead_ = 0;
    std::size_t idleCount_ = 0;
    std::vector<platform::SpriteRenderer*> activeGhosts_;

    platform::Ref<platform::Animator> animator_;
    // The animator layer and state whose clip started the trail; -1 when none did.
    int trailLayer_ = -1;
    int trailState_ = -1;
};
