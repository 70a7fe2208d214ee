#pragma once
// Feeding pointers to the current event system.
//
// The static calls take positions in frame pixels (origin top-left, y down) and go to
// EventSystem::current(); with no event system they do nothing. The mouse is kMousePointerId; each
// finger is its own pointer.
//
// HandleEvent() turns SDL's mouse and finger events into those calls:
//   - mouse positions arrive in window coordinates and are scaled to the frame (they differ on
//     high-density displays and when the frame is drawn at another size than the window);
//   - finger positions arrive normalised 0..1 and are multiplied by the frame size;
//   - SDL's finger ids are arbitrary 64-bit numbers; each touching finger gets the smallest free
//     index 0, 1, 2 ... for as long as it touches, which is the pointer id;
//   - mouse events that SDL synthesises from touches are skipped, so a tap is not seen twice.

#include <array>
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/ui/EventData.h"

union SDL_Event;

namespace platform {

class PointerInput {
  public:
    static constexpr int kMaxFingers = 10;

    // What a pointer did, as a replay writes it down.
    enum class Change : std::uint8_t { Down, Move, Up };
    // Told of every pointer change the static calls forward (a recording listens); one listener at a
    // time, none with nullptr.
    using Listener = void (*)(void* context, Change change, int pointerId, Vec2 position,
                              PointerButton button);
    static void Listen(Listener listener, void* context);

    static void PointerDown(int pointerId, Vec2 position, PointerButton button = PointerButton::Left);
    static void PointerMove(int pointerId, Vec2 position);
    static void PointerUp(int pointerId, Vec2 position, PointerButton button = PointerButton::Left);

    static Vec2 FingerToPixels(Vec2 normalized, Vec2 frameSize) {
        return {normalized.x * frameSize.x, normalized.y * frameSize.y};
    }
    static Vec2 WindowToFrame(Vec2 windowPoint, Vec2 windowSize, Vec2 frameSize);

    // Answers whether the event was a pointer event (and was forwarded).
    bool HandleEvent(const SDL_Event& event, Vec2 windowSize, Vec2 frameSize);

    // The index of a touching SDL finger, -1 if it is not touching.
    int FingerIndex(std::int64_t sdlFingerId) const;

  private:
    int AssignFinger(std::int64_t sdlFingerId);
    void ReleaseFinger(int index);

    struct Finger {
        bool down = false;
        std::int64_t sdlId = 0;
    };
    std::array<Finger, kMaxFingers> fingers_{};
};

}  // namespace platform
