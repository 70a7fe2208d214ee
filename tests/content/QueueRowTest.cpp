// The queue row as a player sees it: one ball of each kind and the slot keys, checked by pixels.
#include <gtest/gtest.h>

#include "content/BallArt.h"
#include "content/QueuePrefab.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "queue/Spawner.h"
#include "support/TestWorld.h"

namespace {

using platform::Object;
using platform::Rgba8;

class QueueRowTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::RenderOptions options;
        options.width = 960;  // half the reference resolution: a canvas unit is half a pixel
        options.height = 540;
        options.background = platform::Color::Hex(0x303036);
        std::string error;
        auto system = platform::RenderSystem::Create(world, options, error);
        ASSERT_NE(system, nullptr) << error;
        render = &world.AddSystem(std::move(system));
        platform::Canvas::SetScreenSize(render->frameSize());  // as the app does before the first frame
        canvas = &world.CreateObject("canvas");
        canvas->AddComponent<platform::Canvas>();
    }
    // Pixels within `radius` of (cx, cy) whose colour is near `want`.
    int Near(int cx, int cy, int radius, Rgba8 want) {
        int n = 0;
        for (int y = cy - radius; y <= cy + radius; ++y) {
            for (int x = cx - radius; x <= cx + radius; ++x) {
                const Rgba8 p = render->ReadPixel(x, y);
                const int d = std::abs(p.r - want.r) + std::abs(p.g - want.g) + std::abs(p.b - want.b);
                n += d < 60 ? 1 : 0;
            }
        }
        return n;
    }
    platform::RenderSystem* render = nullptr;
    Object* canvas = nullptr;
};

TEST_F(QueueRowTest, EachKindHasItsOwnLookAndTheSlotKeysSitUnderTheRow) {
    Spawner& queue = content::BuildKeyboardQueue(*canvas, nullptr);
    queue.chosenBallPrefab = nullptr;  // no set: the row is filled by hand below
    Step();
    const platform::Vec2 slot1 = queue.spawnPoint->transform.position();
    const float step = queue.currentSpacing.x;
    ASSERT_NEAR(step, 70.0f, 1e-3) << "140 canvas units at half scale";
    const auto& kinds = content::BallTemplates();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Object& ball = world.Instantiate(kinds[i].build, &queue.object(), kinds[i].tag);
        ball.tag = kinds[i].tag;
        ball.transform.SetPosition(slot1 + platform::Vec2{step * static_cast<float>(i), 0.0f});
        queue.spawnedChildren.emplace_back(&ball);
    }
    Step();
    render->SaveScreenshot(::testing::TempDir() + "queue-row.png");

    // The row sits top centre, under the boss's bar and over the fighters: slot 1 left of the
    // middle, y in the upper third (the bar ends 157 canvas units, 78 pixels, down).
    EXPECT_LT(slot1.x, 480.0f);
    EXPECT_GT(slot1.y, 78.0f);
    EXPECT_LT(slot1.y, 180.0f);
    struct Look {
        const char* kind;
        Rgba8 colour;
    };
    const Look looks[] = {{"slash", {0xE0, 0x47, 0x3A, 255}},
                          {"stand", {0x3E, 0x8F, 0xE0, 255}},
                          {"jab", {0x4C, 0xC4, 0x6A, 255}},
                          {"ding", {0xE8, 0xB9, 0x3C, 255}},
                          {"solidStone", {0x9A, 0x9A, 0x94, 255}}};
    for (int i = 0; i < 5; ++i) {
        const int cx = static_cast<int>(slot1.x + step * i), cy = static_cast<int>(slot1.y);
        SCOPED_TRACE(looks[i].kind);
        for (int j = 0; j < 5; ++j) {
            const int n = Near(cx, cy, 24, looks[j].colour);
            if (i == j) {
                EXPECT_GT(n, 60) << "its own colour";
            } else {
                EXPECT_LT(n, 10) << "not the colour of " << looks[j].kind;
            }
        }
    }
    // Slot keys: light digits under each of the ten slots.
    for (int i = 0; i < 10; ++i) {
        EXPECT_GT(Near(static_cast<int>(slot1.x + step * i), static_cast<int>(slot1.y) + 40, 10,
                       {0xE9, 0xDF, 0xC4, 255}),
                  3)
            << "slot key " << (i + 1) % 10;
    }
}

}  // namespace
