#pragma once
// An off-screen frame for render tests: 200 x 100 pixels looking at 50 world units above and below
// the origin, so one world unit is one pixel: world (x, y) lands on pixel (100 + x, 50 - y).

#include <gtest/gtest.h>

#include <string>

#include "platform/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace platform::testing {

inline constexpr Color kTestBackground = Color::Hex(0x000000);

class RenderTest : public WorldTest {
  protected:
    void SetUp() override {
        RenderOptions options;
        options.width = 200;
        options.height = 100;
        options.background = kTestBackground;
        std::string error;
        auto system = RenderSystem::Create(world, options, error);
        ASSERT_NE(system, nullptr) << error;
        render = &world.AddSystem(std::move(system));
        render->fallbackCamera.orthographicSize = 50.0f;
    }

    // Pixel of the last frame at world point (x, y).
    Rgba8 WorldPixel(float x, float y) {
        return render->ReadPixel(static_cast<int>(100.0f + x), static_cast<int>(50.0f - y));
    }
    void Frame() { Step(); }

    RenderSystem* render = nullptr;
};

inline int Brightness(Rgba8 p) {
    return p.r + p.g + p.b;
}

}  // namespace platform::testing
