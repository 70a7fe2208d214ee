/*
 * Turns a time into what a clip shows or meets at that time. ClipSeconds maps normalized time to
 * clip seconds; SamplePose and SampleKeys take such seconds, find the key before them and blend
 * towards the next. WindowTouched and ExitTimeReached instead judge a stretch of unwrapped time,
 * taking passes into account when it loops. Keys have to be sorted by time, because the search for
 * them is binary.
 */
#include "platform/animation/ClipSampling.h"

#include <algorithm>

namespace platform {
namespace {

// The index of the last key at or before `seconds` (0 when all are after it).
template <class Key>
std::size_t KeyBefore(const std::vector<Key>& keys, double seconds) {
    // Upper bound counts a key exactly at `seconds` as before it; of several keys at one time the
    // last wins, which makes a jump.
    auto it = std::upper_bound(keys.begin(), keys.end(), seconds,
                               [](double s, const Key& k) { return s < static_cast<double>(k.time); });
    return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin()) - 1;
}

template <class Key>
float SegmentFactor(const std::vector<Key>& keys, std::size_t i, double seconds) {
    if (i + 1 >= keys.size()) return 0.0f;
    const double span = keys[i + 1].time - keys[i].time;
    if (span <= 0.0) return 1.0f;
    return static_cast<float>(std::clamp((seconds - keys[i].time) / span, 0.0, 1.0));
}

}  // namespace

double ClipSeconds(const AnimationClip& clip, double normalizedTime) {
    const double length = clip.length;
    const double s = normalizedTime * length;
    if (clip.loop) {
        // fmod keeps the sign, so -0.25 s in a 1 s clip becomes 0.75 s.
        double wrapped = std::fmod(s, length);
        return wrapped < 0.0 ? wrapped + length : wrapped;
    }
    return std::clamp(s, 0.0, length);
}

void SamplePose(const AnimationClip& clip, const FigureDef& figure, double seconds, FigurePose& out) {
    if (clip.pose.empty()) return;
    const std::size_t i = KeyBefore(clip.pose, seconds);
    const FigurePose& a = figure.poses[static_cast<std::size_t>(clip.pose[i].pose)];
    const float t = seconds < clip.pose[i].time ? 0.0f : SegmentFactor(clip.pose, i, seconds);
    const FigurePose& b =
        i + 1 < clip.pose.size() ? figure.poses[static_cast<std::size_t>(clip.pose[i + 1].pose)] : a;
    BlendPoses(a, b, t, out);
    // The clip's own mask replaces whatever the blend left there, so `out.posed` must have room
    // for it.
    std::copy(clip.poseMask.begin(), clip.poseMask.end(), out.posed.begin());
}

Vec2 SampleKeys(const std::vector<Vec2Key>& keys, double seconds) {
    if (keys.empty()) return {};
    const std::size_t i = KeyBefore(keys, seconds);
    if (seconds < keys[i].time || i + 1 >= keys.size()) return keys[i].value;
    return Vec2::Lerp(keys[i].value, keys[i + 1].value, SegmentFactor(keys, i, seconds));
}

Color SampleKeys(const std::vector<ColorKey>& keys, double seconds) {
    if (keys.empty()) return {};
    const std::size_t i = KeyBefore(keys, seconds);
    if (seconds < keys[i].time || i + 1 >= keys.size()) return keys[i].value;
    return Color::Lerp(keys[i].value, keys[i + 1].value, SegmentFactor(keys, i, seconds));
}

bool WindowTouched(const ActivationTrack& track, const AnimationClip& clip, double from, double to) {
    if (track.windows.empty() || to < from) return false;
    const double length = clip.length;
    auto touches = [&](double a, double b) {
        for (const Vec2& w : track.windows) {
            if (w.x <= b && w.y > a) return true;
            // A window of no length is met when the stretch passes its moment.
            if (w.x == w.y && a < w.x && w.x <= b) return true;
        }
        return false;
    };
    if (!clip.loop) return touches(std::min(from * length, length), std::min(to * length, length));
    const double a = from * length;
    const double b = to * length;
    // A stretch of a whole pass or more meets every window.
    if (b - a >= length) return true;
    const double firstPass = std::floor(a / length);
    const double lastPass = std::floor(b / length);
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        // Shifts the stretch into the pass's own time: with a length of 1, 0.9 to 1.2 is tested in
        // pass 1 as -0.1 to 0.2.
        if (touches(a - pass * length, b - pass * length)) return true;
    }
    return false;
}

bool ExitTimeReached(double previous, double current, float exitTime, bool loop, double& exitPoint) {
    const double e = exitTime;
    // From 1 up, the exit time is measured over the total progress, so it does not come again on
    // later passes.
    if (!loop || e >= 1.0) {
        if (current < e) return false;
        exitPoint = e > previous ? e : current;
        return true;
    }
    if (current < e) return false;
    // With an exit time of 0.75, a step from 1.7 to 2.5 finds floor(1.75) + 0.75 = 1.75.
    const double lastCrossing = std::floor(current - e) + e;  // the latest pass's exit time, <= current
    if (lastCrossing > previous) {
        exitPoint = lastCrossing;
        return true;
    }
    // Not crossed in this step: still reached while this pass is past its exit time.
    if (current - std::floor(current) >= e) {
        exitPoint = current;
        return true;
    }
    return false;
}

}  // namespace platform
