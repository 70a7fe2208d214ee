#pragma once
// Reading a clip at a time: seconds from normalized time, pose and key interpolation, the
// activation windows and events met by a stretch of playback, and exit-time tests.
//
// Stretches of playback are given in unwrapped normalized time of the state, from `from` to `to`.
// A looping clip repeats its windows and events on every pass; a clip that does not loop holds its
// end. Long stretches are honoured: an event passed over is still met, in order, and a window
// passed over entirely counts as touched.

#include <cmath>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/FigureDef.h"

namespace platform {

// More passes than this within one step are skipped (events of the skipped passes do not fire).
constexpr int kMaxLoopsPerStep = 64;

// Seconds into the clip: wrapped for a looping clip, clamped to its end otherwise.
double ClipSeconds(const AnimationClip& clip, double normalizedTime);

// Blends the pose keys around `seconds` into `out` (sized for `figure`); out.posed = the clip's mask.
void SamplePose(const AnimationClip& clip, const FigureDef& figure, double seconds, FigurePose& out);
Vec2 SampleKeys(const std::vector<Vec2Key>& keys, double seconds);
Color SampleKeys(const std::vector<ColorKey>& keys, double seconds);

// Whether a window of the track is open somewhere in [from, to] (at `from` itself when from == to).
// Windows are [start, end): open at start, closed at end.
bool WindowTouched(const ActivationTrack& track, const AnimationClip& clip, double from, double to);

// Whether an exit time is reached by the step from `previous` to `current` (normalized). Below 1
// on a looping state, the exit time comes again on every pass. `exitPoint` is where the step meets
// it, or `current` when it was already behind.
bool ExitTimeReached(double previous, double current, float exitTime, bool loop, double& exitPoint);

// Calls fn(event, seconds) for the events in (from, to], and at `from` too when includeStart.
// fn answers false to stop.
template <class F>
void ForEachEventInRange(const AnimationClip& clip, double from, double to, bool includeStart, F&& fn) {
    if (clip.events.empty() || to < from) return;
    const double length = clip.length;
    double a = from * length;
    double b = to * length;
    if (!clip.loop) {
        a = std::min(a, length);
        b = std::min(b, length);
        for (const ClipEvent& e : clip.events) {
            const double t = e.time;
            if ((t > a || (includeStart && t >= a)) && t <= b) {
                if (!fn(e, t)) return;
            }
        }
        return;
    }
    double firstPass = std::floor(a / length);
    const double lastPass = std::floor(b / length);
    if (lastPass - firstPass > kMaxLoopsPerStep) {
        firstPass = lastPass - kMaxLoopsPerStep;
        a = firstPass * length;
        includeStart = true;
    }
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        for (const ClipEvent& e : clip.events) {
            const double t = pass * length + e.time;
            if ((t > a || (includeStart && t >= a)) && t <= b) {
                if (!fn(e, e.time)) return;
            }
        }
    }
}

}  // namespace platform
