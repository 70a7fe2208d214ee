#pragma once
// Tweens: a value driven from where it is to a target over a duration, updated once per frame
// after animation. Scaled time unless asked otherwise; a tween whose owner is destroyed just stops.
//
// Colour tweens are blendable: each adds its own change frame by frame instead of writing an absolute
// colour, so two tweens running on one colour add up rather than one replacing the other.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Object;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack };
float Evaluate(Ease ease, float t);

struct TweenHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    bool ignoreTimeScale = false;
    std::function<void()> onComplete;
};

class TweenRunner {
  public:
    // Moves the object's world position from where it is now to `to`.
    TweenHandle MovePosition(Object& target, Vec2 to, float duration, TweenOptions options = {});
    TweenHandle MoveLocalPosition(Object& target, Vec2 to, float duration, TweenOptions options = {});
    // Blends `color` (owned by whatever `owner` keeps alive) towards `to`.
    TweenHandle BlendColor(Color& color, LifeToken owner, Color to, float duration,
                           TweenOptions options = {});
    // Drives any float from `from` to `to` through `apply`.
    TweenHandle Float(std::function<void(float)> apply, LifeToken owner, float from, float to, float duration,
                      TweenOptions options = {});

    void Kill(TweenHandle handle, bool complete = false);
    void KillAllOf(const Object& target);
    bool IsActive(TweenHandle handle) const;
    std::size_t activeCount() const { return tweens_.size(); }

    void Update(float scaledDeltaTime, float unscaledDeltaTime);
    void Clear() {
        tweens_.clear();
        added_.clear();
    }
    // Drops tweens whose owner is gone (called when objects are destroyed).
    void DropDead();

  private:
    enum class Kind { Position, LocalPosition, BlendColor, Float };
    struct Tween {
        std::uint64_t id;
        Kind kind;
        LifeToken owner;
        Object* object = nullptr;
        Color* color = nullptr;
        std::function<void(float)> apply;
        Vec2 fromPosition{}, toPosition{};
        Color colorDelta{};
        float fromValue = 0, toValue = 0;
        float duration = 0;
        float elapsed = 0;
        float lastEased = 0;
        TweenOptions options;
        bool killed = false;
    };
    TweenHandle Add(Tween tween);
    static void Apply(Tween& t, float eased);

    std::vector<Tween> tweens_;
    std::vector<Tween> added_;  // tweens started during Update join after it
    std::vector<std::function<void()>> completions_;
    bool updating_ = false;
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
