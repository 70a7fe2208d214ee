// Two fighters standing in one place: whichever attacks is the one seen, the other is hidden behind
// it, and with neither (or both) attacking the last attacker stays in front.
#include "presentation/FighterDrawOrder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/animation/FigureRenderer.h"
#include "platform/core/Object.h"
#include "platform/render/RenderSystem.h"
#include "player/IBossController.h"
#include "support/QueueUserStandIn.h"
#include "support/TestWorld.h"

namespace {

using platform::Color;
using platform::Rgba8;

class OpponentFlags : public IBossController {
  public:
    void BeReKnockOut() override {}
};

// A figure of one bone and two squares: the body and, ten orders up, a band across it (a figure's
// parts reach ten orders either side of its renderer).
std::shared_ptr<const platform::FigureDef> Square(Color body, Color band) {
    auto def = std::make_shared<platform::FigureDef>();
    def->bones.push_back({"root", -1, 0.0f, 0.0f, {}});
    def->parts.push_back({0, {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}, body, -10});
    def->parts.push_back({0, {{-20, -4}, {20, -4}, {20, 4}, {-20, 4}}, band, 10});
    return def;
}

class FighterDrawOrderTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::RenderOptions options;
        options.width = 64;
        options.height = 64;
        std::string error;
        auto system = platform::RenderSystem::Create(world, options, error);
        ASSERT_NE(system, nullptr) << error;
        render = &world.AddSystem(std::move(system));
        render->drawEachFrame = false;

        platform::Object& player = world.CreateObject("player");
        playerFigure = &player.AddComponent<platform::FigureRenderer>(Square(kPlayerBody, kPlayerBand));
        platform::Object& boss = world.CreateObject("boss");
        bossFigure = &boss.AddComponent<platform::FigureRenderer>(Square(kBossBody, kBossBand));
        bossFlags = &boss.AddComponent<OpponentFlags>();
        order = &player.AddComponent<FighterDrawOrder>();
        order->playerFigure = playerFigure;
        order->opponentFigure = bossFigure;
        order->playerFlags = &playerFlags;
        order->opponentFlags = bossFlags;
    }

    // The colour at the middle of the frame, and just off its band.
    Rgba8 Band() {
        Step();
        render->RenderFrame();
        return render->ReadPixel(32, 32);
    }
    Rgba8 Body() { return render->ReadPixel(32, 20); }

    // Within a rounding of the colour.
    static bool Is(Rgba8 p, Color c) {
        const auto near = [](int a, float b) {
            return std::abs(a - static_cast<int>(std::lround(b * 255))) <= 3;
        };
        return near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b);
    }

    static constexpr Color kPlayerBody = Color::Hex(0xE0C040), kPlayerBand = Color::Hex(0xFFFFFF);
    static constexpr Color kBossBody = Color::Hex(0x3050D0), kBossBand = Color::Hex(0xD03030);

    platform::RenderSystem* render = nullptr;
    platform::FigureRenderer* playerFigure = nullptr;
    platform::FigureRenderer* bossFigure = nullptr;
    OpponentFlags* bossFlags = nullptr;
    platform::testing::QueueUserStandIn playerFlags;
    FighterDrawOrder* order = nullptr;
};

TEST_F(FighterDrawOrderTest, TheAttackerCoversTheOtherWhollyAndKeepsTheFrontBetweenBlows) {
    struct Moment {
        bool playerAttacks, bossAttacks, playerSeen;
    };
    const Moment moments[] = {
        {false, false, true},   // the player is in front to begin with
        {false, true, false},   // the boss winds up
        {false, false, false},  // between blows the last attacker stays
        {true, true, false},    // both: no change
        {true, false, true},    // the player swings
        {false, false, true},
    };
    for (const Moment& m : moments) {
        playerFlags.isAttack = m.playerAttacks;
        bossFlags->isAttack = m.bossAttacks;
        const Rgba8 band = Band();
        const Rgba8 body = Body();
        EXPECT_TRUE(Is(band, m.playerSeen ? kPlayerBand : kBossBand))
            << "player " << m.playerAttacks << ", boss " << m.bossAttacks;
        // Even the back figure's topmost part is under the front figure's lowest one.
        EXPECT_TRUE(Is(body, m.playerSeen ? kPlayerBody : kBossBody));
        EXPECT_EQ(order->playerInFront(), m.playerSeen);
    }
}

}  // namespace
