#pragma once
// Fingers on the touch screen, for code that works with touches directly (on-screen buttons and
// sliders) rather than through actions. Each finger gets the lowest free index 0..9 when it goes
// down and keeps it until it lifts. Screen positions are pixels, origin top-left, y down.
//
// Notifications are delivered only while tracking is enabled: every area that wants fingers calls
// EnableTracking() when it is enabled and DisableTracking() when it is disabled (the count of the
// two decides). Every listener hears every finger on the screen.

#include <array>

#include "platform/core/Math.h"
#include "platform/input/ControlLayout.h"
#include "platform/input/Notifier.h"

namespace platform {

class InputDevice;

struct Finger {
    int index = -1;
    Vec2 screenPosition{};
    Vec2 startScreenPosition{};
    double startTime = 0.0;
    bool isActive = false;
};

class FingerTracker {
  public:
    Notifier<const Finger&> fingerDown;
    Notifier<const Finger&> fingerUp;
    Notifier<const Finger&> fingerMove;

    void EnableTracking() { ++trackingCount_; }
    void DisableTracking() {
        if (trackingCount_ > 0) --trackingCount_;
    }
    bool tracking() const { return trackingCount_ > 0; }

    const std::array<Finger, kTouchSlots>& fingers() const { return fingers_; }
    int activeCount() const;

    // The touch screen's controls changed: works out which fingers went down, moved or lifted.
    void OnTouchControls(const InputDevice& touchscreen, const std::vector<int>& changed, double now);

  private:
    std::array<Finger, kTouchSlots> fingers_{};
    int trackingCount_ = 0;
};

// The fingers of the current input system (or of an idle tracker when there is none).
class Touch {
  public:
    static FingerTracker& Tracker();
    static void EnableTracking() { Tracker().EnableTracking(); }
    static void DisableTracking() { Tracker().DisableTracking(); }
    static Notifier<const Finger&>& FingerDown() { return Tracker().fingerDown; }
    static Notifier<const Finger&>& FingerUp() { return Tracker().fingerUp; }
    static Notifier<const Finger&>& FingerMove() { return Tracker().fingerMove; }
};

}  // namespace platform
