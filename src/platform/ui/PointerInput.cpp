/*
 * Carries mouse and finger input to the current event system. HandleEvent converts SDL coordinates
 * to frame pixels and picks a pointer id, then calls the static PointerDown, PointerMove or
 * PointerUp, which tell the listener first and the event system second. The listener is shared by
 * the whole program, while the table of touching fingers belongs to each PointerInput, so the
 * down, motion and up of one touch must go through the same instance.
 */
#include "platform/ui/PointerInput.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/ui/EventSystem.h"

namespace platform {
namespace {

// Set as a pair by Listen. The context is only handed back to the listener, so whoever registers
// it keeps ownership and must keep it valid while the listener uses it.
PointerInput::Listener listener = nullptr;
void* listenerContext = nullptr;

}  // namespace

void PointerInput::Listen(Listener newListener, void* context) {
    listener = newListener;
    listenerContext = context;
}

void PointerInput::PointerDown(int pointerId, Vec2 position, PointerButton button) {
    EventSystem* es = EventSystem::current();
    if (es == nullptr) return;
    // Told before the event system acts, so a listener hears of the press before anything that
    // press sets off.
    if (listener != nullptr) listener(listenerContext, Change::Down, pointerId, position, button);
    es->PointerDown(pointerId, position, button);
}

void PointerInput::PointerMove(int pointerId, Vec2 position) {
    EventSystem* es = EventSystem::current();
    if (es == nullptr) return;
    if (listener != nullptr)
        listener(listenerContext, Change::Move, pointerId, position, PointerButton::Left);
    es->PointerMove(pointerId, position);
}

void PointerInput::PointerUp(int pointerId, Vec2 position, PointerButton button) {
    EventSystem* es = EventSystem::current();
    if (es == nullptr) return;
    if (listener != nullptr) listener(listenerContext, Change::Up, pointerId, position, button);
    es->PointerUp(pointerId, position, button);
}

Vec2 PointerInput::WindowToFrame(Vec2 windowPoint, Vec2 windowSize, Vec2 frameSize) {
    // A window without area would mean dividing by zero, so the point passes unscaled. Otherwise
    // (400, 300) in an 800 x 600 window becomes (800, 600) in a 1600 x 1200 frame.
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) return windowPoint;
    return {windowPoint.x * frameSize.x / windowSize.x, windowPoint.y * frameSize.y / windowSize.y};
}

int PointerInput::FingerIndex(std::int64_t sdlFingerId) const {
    for (int i = 0; i < kMaxFingers; ++i) {
        // A released slot keeps its old SDL id, so the id counts only while `down` is set.
        if (fingers_[i].down && fingers_[i].sdlId == sdlFingerId) return i;
    }
    return -1;
}

int PointerInput::AssignFinger(std::int64_t sdlFingerId) {
    // A second down for a finger already touching keeps its index instead of taking another slot.
    if (int known = FingerIndex(sdlFingerId); known >= 0) return known;
    for (int i = 0; i < kMaxFingers; ++i) {
        // With fingers 0, 1 and 2 touching, lifting 1 makes 1 the index of the next finger, while
        // 0 and 2 keep theirs.
        if (!fingers_[i].down) {
            fingers_[i] = {true, sdlFingerId};
            return i;
        }
    }
    Log::Warning("UI: more than {} fingers on the screen; the extra one is ignored", kMaxFingers);
    return -1;
}

void PointerInput::ReleaseFinger(int index) {
    if (index >= 0 && index < kMaxFingers) fingers_[index].down = false;
}

namespace {
bool ToButton(std::uint8_t sdlButton, PointerButton& out) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            out = PointerButton::Left;
            return true;
        case SDL_BUTTON_RIGHT:
            out = PointerButton::Right;
            return true;
        case SDL_BUTTON_MIDDLE:
            out = PointerButton::Middle;
            return true;
        default:
            return false;
    }
}
}  // namespace

bool PointerInput::HandleEvent(const SDL_Event& event, Vec2 windowSize, Vec2 frameSize) {
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            const Vec2 p{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            PointerMove(kMousePointerId, WindowToFrame(p, windowSize, frameSize));
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            PointerButton button;
            // `button` is written only when ToButton answers true, so other buttons must leave
            // here before it is read.
            if (event.button.which == SDL_TOUCH_MOUSEID || !ToButton(event.button.button, button))
                return false;
            const Vec2 p =
                WindowToFrame({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                              windowSize, frameSize);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                PointerDown(kMousePointerId, p, button);
            } else {
                PointerUp(kMousePointerId, p, button);
            }
            return true;
        }
        case SDL_FINGERDOWN: {
            const int index = AssignFinger(event.tfinger.fingerId);
            // With the table full nothing is forwarded, but the event still counts as handled. The
            // later motion and up of that finger find no index and end the same way.
            if (index < 0) return true;
            const Vec2 p = FingerToPixels({event.tfinger.x, event.tfinger.y}, frameSize);
            PointerDown(index, p);
            return true;
        }
        case SDL_FINGERMOTION: {
            const int index = FingerIndex(event.tfinger.fingerId);
            if (index < 0) return true;
            PointerMove(index, FingerToPixels({event.tfinger.x, event.tfinger.y}, frameSize));
            return true;
        }
        case SDL_FINGERUP: {
            const int index = FingerIndex(event.tfinger.fingerId);
            if (index < 0) return true;
            PointerUp(index, FingerToPixels({event.tfinger.x, event.tfinger.y}, frameSize));
            // Freed only after PointerUp returns, so the index stays taken while the release is
            // being delivered.
            ReleaseFinger(index);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace platform
