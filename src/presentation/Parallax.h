#pragma once
// A backdrop layer that lags behind the camera: at depth 0 it is fixed to the world, at depth 1 it
// travels with the camera (a sky). Far ridges sit in between, so the arena has depth.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Parallax : public platform::Component {
  public:
    float depth = 0.5f;  // 0 = moves with the world, 1 = stays on screen

  protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

  private:
    platform::Vec2 anchor_{};
};
