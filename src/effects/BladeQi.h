#pragma once
// A blade wave: a copy of a wave template launched by an EffectManager. It flies straight along
// its own axes (with no rotation, horizontally in the striker's facing) at `movementSpeed` units
// per second of game time, and destroys itself `duration` game seconds after its first frame.
// Nothing else keeps track of it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class BladeQi : public platform::Component {
  public:
    // The wave's art is drawn small and faces left; SetDirection mirrors and enlarges it.
    static constexpr float kArtScale = 3.0f;

    float movementSpeed = 0.0f;  // units per second
    float duration = 0.0f;       // game seconds
    // Only x is set by the launcher: the striker's facing sign times its size.
    platform::Vec2 faceDir{1.0f, 0.0f};

    void SetSpeedAndDuration(float speed, float time);
    // faceDir.x = faceDirection; local scale (-faceDirection, kArtScale).
    void SetDirection(float faceDirection);

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    platform::Routine DestroyAfterDuration();
};
