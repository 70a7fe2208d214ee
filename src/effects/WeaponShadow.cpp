/*
 * Leaves a trail of fading copies behind a weapon, drawn from a pool of reusable sprites. While a
 * trail is active, TrailRoutine calls CreateGhost at each interval; a ghost moves from the idle
 * ring to activeGhosts_, and its own GhostFade returns it to the ring. StopTrail cuts all of this
 * short and recovers every active ghost at once. The pool must exist before a ghost can be made,
 * so OnCreate builds it before binding the clip events.
 */
#include "effects/WeaponShadow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/BoneFollower.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

using platform::Color;
using platform::SpriteRenderer;

void WeaponShadow::OnCreate() {
    fadeDuration = std::max(fadeDuration, kLeastLifeInIntervals * spawnInterval);
    minPoolSize = std::max(minPoolSize, kLeastPoolSize);
    dynamicExpandStep = std::max(dynamicExpandStep, kLeastExpandStep);

    // The ghosts live under an object of their own, so the weapon's movement does not drag them
    // along after they are placed.
    platform::Object& root = world().CreateObject(object().name + std::string(kPoolSuffix));
    poolParent = &root;
    // Two lifetimes of trail; an interval of 0 (or less) leaves the bound to minPoolSize.
    const float perLife = fadeDuration / spawnInterval;
    // A fadeDuration of 0.3 with an interval of 0.04 gives 7.5 per life, rounded up to 8, hence 16
    // ghosts. The finiteness test keeps an infinite ratio from being cast to int, which would be
    // undefined.
    const int twoLives =
        spawnInterval > 0.0f && std::isfinite(perLife) ? 2 * static_cast<int>(std::ceil(perLife)) : 0;
    ExpandPool(std::max(minPoolSize, twoLives));

    if (auto* animator = GetComponentInParent<platform::Animator>()) {
        animator_ = animator;
        animator->AddEventHandler(kStartTrailEvent, *this,
                                  [this](const platform::AnimationEvent& e) { StartTrailFromClip(e.clip); });
        animator->AddEventHandler(kStopTrailEvent, *this, std::function<void()>([this] { StopTrail(); }));
    }
}

void WeaponShadow::ExpandPool(int count) {
    platform::Object* root = poolParent.Get();
    if (root == nullptr || count <= 0) return;
    // The ring gets a slot for every ghost, active ones included, so all of them can be returned
    // without overwriting an idle one.
    const std::size_t total = totalGhosts() + static_cast<std::size_t>(count);
    // Lay the ring out afresh with room for every ghost, the oldest idle one first.
    std::vector<SpriteRenderer*> ring(total, nullptr);
    // Idle ghosts may wrap round the end of the old ring: with size 4, head 3 and two idle, slots
    // 3 and 0 move to 0 and 1. An empty ring has no idle ghosts, so the modulo by its size is not
    // reached.
    for (std::size_t i = 0; i < idleCount_; ++i)
        ring[i] = idleRing_[(idleHead_ + i) % idleRing_.size()];
    idleRing_ = std::move(ring);
    idleHead_ = 0;
    activeGhosts_.reserve(total);

    for (int i = 0; i < count; ++i) {
        platform::Object& ghost = root->CreateChild(fmt::format("BoneGhost_{:03}", totalGhosts()));
        auto& sprite = ghost.AddComponent<SpriteRenderer>();
        sprite.SetSharedMaterial(
            std::make_shared<platform::Material>(std::string(platform::material::kDefaultShader)));
        ghost.SetActive(false);
        // With the head at 0, idleCount_ is the first free slot, so new ghosts queue behind those
        // already idle.
        idleRing_[idleCount_++] = &sprite;
    }
}

SpriteRenderer* WeaponShadow::TakeOldestIdle() {
    if (idleCount_ == 0) return nullptr;
    SpriteRenderer* ghost = idleRing_[idleHead_];
    idleHead_ = (idleHead_ + 1) % idleRing_.size();
    --idleCount_;
    return ghost;
}

// Writes to the slot just past the last idle ghost: size 4, head 3 and two idle give slot 1. Each
// ghost must come back only once per taking, or the ring would hold it twice and hand it out for
// two places.
void WeaponShadow::ReturnToPool(SpriteRenderer& ghost) {
    idleRing_[(idleHead_ + idleCount_) % idleRing_.size()] = &ghost;
    ++idleCount_;
}

void WeaponShadow::OnFrame() {
    // If the visual goes away, currentSprite keeps the last sprite seen and later ghosts still use
    // it.
    if (const SpriteRenderer* visual = weaponVisual.Get()) {
        if (currentSprite != visual->sprite) currentSprite = visual->sprite;
    }
    // A swing cut short leaves its state before its own "StopTrail" comes.
    if (isTrailActive && trailLayer_ >= 0) {
        const platform::Animator* animator = animator_.Get();
        if (animator == nullptr || animator->GetCurrentState(trailLayer_).stateIndex != trailState_)
            StopTrail();
    }
}

// Remembers which layer and state are playing the clip, so that OnFrame can end the trail when
// that state is left. The first matching layer wins. Without a match both stay -1, OnFrame skips
// its check, and the trail runs until StopTrail is called.
void WeaponShadow::StartTrailFromClip(std::string_view clip) {
    // A repeated event must not replace the layer and state that the running trail is tied to.
    if (isTrailActive) return;
    trailLayer_ = trailState_ = -1;
    const platform::Animator* animator = animator_.Get();
    const platform::AnimatorController* controller = animator ? animator->controller() : nullptr;
    for (int layer = 0; controller != nullptr && layer < animator->layerCount(); ++layer) {
        const platform::AnimatorStateInfo info = animator->GetCurrentState(layer);
        if (!info.IsValid()) continue;
        const int clipIndex = controller->layers[static_cast<std::size_t>(layer)]
                                  .states[static_cast<std::size_t>(info.stateIndex)]
                                  .clip;
        if (clipIndex >= 0 && controller->clips[static_cast<std::size_t>(clipIndex)].name == clip) {
            trailLayer_ = layer;
            trailState_ = info.stateIndex;
            break;
        }
    }
    StartTrail();
}

void WeaponShadow::StartTrail() {
    if (isTrailActive) return;
    // TrailRoutine tests this flag before its first ghost, so it has to be set before the routine
    // starts.
    isTrailActive = true;
    StartRoutine(TrailRoutine());
}

platform::Routine WeaponShadow::TrailRoutine() {
    while (isTrailActive) {
        CreateGhost();
        co_await platform::WaitSeconds(spawnInterval);
    }
}

void WeaponShadow::CreateGhost() {
    if (!poolParent) return;
    // The pool grows only when every ghost is in use; fading ghosts are not recycled early.
    if (idleCount_ == 0) {
        ExpandPool(dynamicExpandStep);
        platform::Log::Warning("对象池扩容：{0} 新增{1}个，总容量：{2}", object().name, dynamicExpandStep,
                               totalGhosts());
    }
    SpriteRenderer* ghost = TakeOldestIdle();
    if (ghost == nullptr) return;
    // Listed as active from here on, so that StopTrail can recover it even if its fade is cut off.
    activeGhosts_.push_back(ghost);

    platform::Object* bone = weaponBone.Get();
    // A bone follower is brought onto the bone only when a ghost needs its pose.
    if (bone != nullptr) {
        if (auto* follower = bone->GetComponent<platform::BoneFollower>()) follower->Snap();
    }
    const platform::WorldPose pose = (bone ? bone->transform : transform()).ReadWorldPose();
    platform::Transform& t = ghost->transform();
    ghost->sprite = currentSprite;
    // The world pose goes into local fields, which is right only while poolParent has no offset,
    // rotation or scale of its own.
    t.localPosition = pose.position;
    t.localRotation = pose.rotation;
    t.localScale = pose.scale;

    const SpriteRenderer* visual = weaponVisual.Get();
    ghost->color = visual ? visual->color : Color::White();
    // One order below the weapon, so the trail is drawn behind it.
    ghost->sortingOrder = visual ? visual->sortingOrder - 1 : 0;
    ghost->object().SetActive(true);
    StartRoutine(GhostFade(*ghost));
}

// Blends from the ghost's starting look towards transparent white and towards kEndScale times its
// starting size. Halfway, a red of 0.2 with alpha 1 has become 0.6 with alpha 0.5. The starting
// values are copied first because the loop overwrites the originals.
platform::Routine WeaponShadow::GhostFade(SpriteRenderer& ghost) {
    platform::Transform& t = ghost.transform();
    const platform::Vec2 s0 = t.localScale;
    const Color c0 = ghost.color;
    const Color gone = Color::White().WithAlpha(0.0f);
    float elapsed = 0.0f;
    while (elapsed < fadeDuration) {
        elapsed += platform::Time::deltaTime;
        const float k = std::clamp(elapsed / fadeDuration, 0.0f, 1.0f);
        ghost.color = {c0.r + (gone.r - c0.r) * k, c0.g + (gone.g - c0.g) * k, c0.b + (gone.b - c0.b) * k,
                       c0.a + (gone.a - c0.a) * k};
        t.localScale = s0 + (s0 * kEndScale - s0) * k;
        co_await platform::NextFrame();
    }
    ghost.object().SetActive(false);
    t.localScale = s0;
    ghost.color = c0;
    ReturnToPool(ghost);
    std::erase(activeGhosts_, &ghost);
}

void WeaponShadow::StopTrail() {
    // The fades must stop before the ghosts are collected below; one that went on would return its
    // ghost to the ring a second time.
    StopAllRoutines();
    isTrailActive = false;
    trailLayer_ = trailState_ = -1;
    // Without the pool object there is nothing to return the ghosts to, so the pointers are
    // dropped without being followed.
    if (!poolParent) {
        activeGhosts_.clear();
        return;
    }
    const platform::Object* bone = weaponBone.Get();
    const platform::Vec2 scale = (bone ? bone->transform : transform()).lossyScale();
    for (SpriteRenderer* ghost : activeGhosts_) {
        ghost->object().SetActive(false);
        // Colour may be left mid-fade here, since CreateGhost writes sprite, pose, colour and
        // order again before showing a ghost.
        ghost->transform().localScale = scale;
        ReturnToPool(*ghost);
    }
    activeGhosts_.clear();
}

void WeaponShadow::OnDisable() {
    // The fade routines end with the fighter; the ghosts must not stay frozen on screen.
    if (isTrailActive || !activeGhosts_.empty()) StopTrail();
}

void WeaponShadow::OnDestroy() {
    // The pool is an object apart from this one, so it is destroyed explicitly; the raw ghost
    // pointers are then forgotten with it.
    if (platform::Object* root = poolParent.Get()) root->Destroy();
    poolParent = nullptr;
    activeGhosts_.clear();
    idleRing_.clear();
    idleCount_ = 0;
}
