/*
 * Moves positions, colours and floats over time by easing a progress value from 0 to 1. The
 * starting calls capture the start value and hand a Tween to Add, which queues it or, for a
 * duration of zero or less, finishes it on the spot. Update advances each live tween through
 * Evaluate and Apply, then sweeps out the killed ones, takes in those added meanwhile and runs the
 * completion callbacks. While it iterates, updating_ keeps the list from being resized under it.
 */
#include "platform/core/Tween.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace platform {

// The input is clamped, but the result may leave 0..1: OutBack at t = 0.5 has u = -0.5 and gives
// about 1.09 before settling at 1.
float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
            const float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

TweenHandle TweenRunner::MovePosition(Object& target, Vec2 to, float duration, TweenOptions options) {
    Tween t{};
    t.kind = Kind::Position;
    t.owner = target.Life();
    t.object = &target;
    // The world start is captured once; Apply converts each step back to local space, so the path
    // holds even if the parent moves.
    t.fromPosition = target.transform.position();
    t.toPosition = to;
    t.duration = duration;
    t.options = std::move(options);
    return Add(std::move(t));
}

TweenHandle TweenRunner::MoveLocalPosition(Object& target, Vec2 to, float duration, TweenOptions options) {
    Tween t{};
    t.kind = Kind::LocalPosition;
    t.owner = target.Life();
    t.object = &target;
    t.fromPosition = target.transform.localPosition;
    t.toPosition = to;
    t.duration = duration;
    t.options = std::move(options);
    return Add(std::move(t));
}

TweenHandle TweenRunner::BlendColor(Color& color, LifeToken owner, Color to, float duration,
                                    TweenOptions options) {
    Tween t{};
    t.kind = Kind::BlendColor;
    t.owner = std::move(owner);
    t.color = &color;
    t.colorDelta = to - color;
    t.duration = duration;
    t.options = std::move(options);
    return Add(std::move(t));
}

TweenHandle TweenRunner::Float(std::function<void(float)> apply, LifeToken owner, float from, float to,
                               float duration, TweenOptions options) {
    Tween t{};
    t.kind = Kind::Float;
    t.owner = std::move(owner);
    t.apply = std::move(apply);
    t.fromValue = from;
    t.toValue = to;
    t.duration = duration;
    t.options = std::move(options);
    return Add(std::move(t));
}

TweenHandle TweenRunner::Add(Tween tween) {
    tween.id = nextId_++;
    const TweenHandle handle{tween.id};
    // Keeps a zero duration out of the division in Update. The handle returned here is in neither
    // list, so IsActive answers false for it.
    if (tween.duration <= 0.0f) {
        // Nothing to wait for: arrive now.
        if (!tween.owner || tween.owner->alive) Apply(tween, 1.0f);
        if (tween.options.onComplete) tween.options.onComplete();
        return handle;
    }
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
    return handle;
}

void TweenRunner::Apply(Tween& t, float eased) {
    switch (t.kind) {
        case Kind::Position:
            t.object->transform.SetPosition(Vec2::Lerp(t.fromPosition, t.toPosition, eased));
            break;
        case Kind::LocalPosition:
            t.object->transform.localPosition = Vec2::Lerp(t.fromPosition, t.toPosition, eased);
            break;
        // With eased values 0.25 and then 0.75, the steps add 0.25 and then 0.5 of the delta, 0.75
        // in total.
        case Kind::BlendColor:
            // Add only this frame's share of the change, so other tweens on the colour keep theirs.
            *t.color = *t.color + t.colorDelta * (eased - t.lastEased);
            break;
        case Kind::Float:
            t.apply(t.fromValue + (t.toValue - t.fromValue) * eased);
            break;
    }
    t.lastEased = eased;
}

void TweenRunner::Update(float scaledDeltaTime, float unscaledDeltaTime) {
    updating_ = true;
    std::vector<std::function<void()>>* completions = nullptr;
    for (Tween& t : tweens_) {
        if (t.killed) continue;
        // A tween with a null owner skips this check and runs until it ends or is killed.
        if (t.owner && !t.owner->alive) {
            t.killed = true;
            continue;
        }
        t.elapsed += t.options.ignoreTimeScale ? unscaledDeltaTime : scaledDeltaTime;
        const float progress = std::min(t.elapsed / t.duration, 1.0f);
        Apply(t, Evaluate(t.options.ease, progress));
        if (progress >= 1.0f) {
            // Marked rather than erased, since the loop is still walking tweens_.
            t.killed = true;
            if (t.options.onComplete) {
                if (completions == nullptr) completions = &completions_;
                completions->push_back(std::move(t.options.onComplete));
            }
        }
    }
    updating_ = false;
    std::erase_if(tweens_, [](const Tween& t) { return t.killed; });
    for (auto& t : added_)
        tweens_.push_back(std::move(t));
    added_.clear();
    if (completions != nullptr) {
        // Completion callbacks run after the pass, so they may start or kill tweens freely.
        auto callbacks = std::move(completions_);
        completions_.clear();
        for (auto& cb : callbacks)
            cb();
    }
}

// With complete set, the end value is applied but onComplete is not called. A tween killed during
// Update stays in its list, marked, until a later sweep.
void TweenRunner::Kill(TweenHandle handle, bool complete) {
    auto kill = [&](Tween& t) {
        if (t.id != handle.id || t.killed) return false;
        if (complete && (!t.owner || t.owner->alive)) Apply(t, 1.0f);
        t.killed = true;
        return true;
    };
    for (Tween& t : tweens_) {
        if (kill(t)) break;
    }
    for (Tween& t : added_) {
        if (kill(t)) break;
    }
    if (!updating_) std::erase_if(tweens_, [](const Tween& t) { return t.killed; });
}

// Matches the object pointer, which only the two move tweens set; colour and float tweens are
// untouched even if their owner is this object's life.
void TweenRunner::KillAllOf(const Object& target) {
    for (Tween& t : tweens_) {
        if (t.object == &target) t.killed = true;
    }
    if (!updating_) std::erase_if(tweens_, [](const Tween& t) { return t.killed; });
}

bool TweenRunner::IsActive(TweenHandle handle) const {
    for (const Tween& t : tweens_) {
        if (t.id == handle.id) return !t.killed;
    }
    for (const Tween& t : added_) {
        if (t.id == handle.id) return !t.killed;
    }
    return false;
}

// Update finds dead owners itself, so a call from inside its pass can return at once.
void TweenRunner::DropDead() {
    if (updating_) return;
    std::erase_if(tweens_, [](const Tween& t) { return t.owner && !t.owner->alive; });
}

}  // namespace platform
