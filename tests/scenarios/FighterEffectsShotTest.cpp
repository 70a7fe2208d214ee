// The fighters' effects as a battle shows them: at the moment each one plays in a real battle (taps
// on the keyboard, or the bot's own fight), the frame is drawn twice, once as it is and once with
// that effect alone taken away, and the pixels the effect adds are found and looked at: the staff's
// ghosts whiten what they cross, the blur smears the fighter, the parry dim lets the arena show
// through, the after-image is a pale figure where the fighter stood, the smog a cloud at the feet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LiveBattle.h"
#include "effects/AlphaController.h"
#include "effects/ShadowEffect.h"
#include "effects/WeaponShadow.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"

namespace {

using platform::Rgba8;

struct Change {
    int pixels = 0;          // pixels the effect changes
    double lighter = 0;      // mean brightness the effect adds over them (negative: darker)
    double strength = 0;     // mean size of the change, lighter or darker
    double blueOverRed = 0;  // mean blue minus red of those pixels with the effect
};

int Brightness(Rgba8 p) {
    return p.r + p.g + p.b;
}

class FighterEffectsShotTest : public ::testing::Test {
  protected:
    std::unique_ptr<live::LiveBattle> battle;

    void Start(const std::string& boss, unsigned long long seed, bool autoplay, const std::string& name) {
        battle = std::make_unique<live::LiveBattle>(
            "xingzhe", seed, autoplay, name, [boss](app::Options& o, const live::fs::path& dir) {
                o.battle = boss;
                o.layout = "keyboard";  // no touch buttons over the fighters
                o.screenshot = (dir / "frame.png").string();
                o.screenshotAt = 1e9;  // the test draws its own frames
            });
        ASSERT_TRUE(battle->started);
        ASSERT_TRUE(battle->StepUntil([&] { return battle->Fighting(); }, 10.0));
    }
    platform::Object* Player() { return battle->world().FindWithTag("Player"); }

    std::vector<Rgba8> Frame() {
        auto* renderer = battle->world().GetSystem<platform::RenderSystem>();
        std::vector<Rgba8> pixels;
        if (renderer == nullptr) return pixels;
        renderer->RenderFrame();
        renderer->ReadFrame(pixels);
        return pixels;
    }
    // The frame as it is against the frame with `hide` applied (and `show` putting it back), and
    // the frame itself saved beside the battle's data for a look.
    Change Compare(const std::function<void()>& hide, const std::function<void()>& show,
                   const std::string& shot) {
        const std::vector<Rgba8> with = Frame();
        battle->world().GetSystem<platform::RenderSystem>()->SaveScreenshot(
            (battle->dataDir / shot).string());
        hide();
        const std::vector<Rgba8> without = Frame();
        show();
        Change c;
        EXPECT_EQ(with.size(), without.size());
        EXPECT_FALSE(with.empty());
        long long added = 0, moved = 0, blue = 0;
        for (std::size_t i = 0; i < with.size() && i < without.size(); ++i) {
            const int d = Brightness(with[i]) - Brightness(without[i]);
            if (std::abs(d) < 12) continue;
            ++c.pixels;
            added += d;
            moved += std::abs(d);
            blue += static_cast<int>(with[i].b) - static_cast<int>(with[i].r);
        }
        if (c.pixels > 0) {
            c.lighter = static_cast<double>(added) / c.pixels;
            c.strength = static_cast<double>(moved) / c.pixels;
            c.blueOverRed = static_cast<double>(blue) / c.pixels;
        }
        return c;
    }
};

TEST_F(FighterEffectsShotTest, AStaffSwingLeavesLightGhostsBehindTheStaff) {
    Start("guangzhi", 1, false, "fx-trail");
    auto* trail = Player()->GetComponent<WeaponShadow>();
    ASSERT_NE(trail, nullptr);
    battle->Tap("<Keyboard>/j", 4);
    ASSERT_TRUE(battle->StepUntil([&] { return trail->activeGhosts().size() >= 3; }, 0.5));
    platform::Object* pool = trail->poolParent.Get();
    const Change c = Compare([&] { pool->SetActive(false); }, [&] { pool->SetActive(true); }, "trail.png");
    EXPECT_GT(c.pixels, 150) << "the ghosts cover a staff's length a few times over";
    EXPECT_GT(c.lighter, 20.0) << "gold whitening on the dusk";
}

TEST_F(FighterEffectsShotTest, AnEvadeSmearsTheFighter) {
    Start("guangzhi", 1, false, "fx-blur");
    auto* figure = Player()->GetComponent<platform::FigureRenderer>();
    battle->Tap("<Keyboard>/space", 4);
    ASSERT_TRUE(battle->StepUntil([&] { return figure->blurAmount() > 1.0f; }, 0.3));
    platform::MaterialPropertyBlock kept, sharp;
    figure->GetPropertyBlock(kept);
    sharp = kept;
    sharp.SetFloat(platform::material::kBlurAmount, 0.0f);
    const Change c = Compare([&] { figure->SetPropertyBlock(sharp); },
                             [&] { figure->SetPropertyBlock(kept); }, "blur.png");
    EXPECT_GT(c.pixels, 300) << "a fringe of faded copies all round the figure";
}

TEST_F(FighterEffectsShotTest, ASpellPuffsSmogAtTheFeet) {
    Start("guangzhi", 1, false, "fx-smog");
    platform::Object* smog = Player()->FindChild("smog");
    ASSERT_NE(smog, nullptr);
    auto* particles = smog->GetComponent<platform::ParticleSystem>();
    battle->Tap("<Keyboard>/u", 4);
    ASSERT_TRUE(battle->StepUntil([&] { return particles->particles().size() > 10; }, 1.0));
    battle->StepSeconds(0.15);  // the puff spreads
    const Change c =
        Compare([&] { particles->SetEnabled(false); }, [&] { particles->SetEnabled(true); }, "smog.png");
    EXPECT_GT(c.pixels, 400);
    EXPECT_GT(c.lighter, 10.0) << "a pale cloud over the dark ground";
}

TEST_F(FighterEffectsShotTest, APerfectDodgeLeavesAPaleFigureWhereThePlayerStood) {
    Start("dasheng", 1, true, "fx-after");
    platform::Object* afterImage = battle->world().FindByName("PlayerAfterImage");
    ASSERT_NE(afterImage, nullptr);
    ASSERT_TRUE(battle->StepUntil([&] { return afterImage->activeSelf(); }, 50.0))
        << "the bot dodges in time";
    battle->Step(6);
    ASSERT_TRUE(afterImage->activeSelf());
    const Change c = Compare([&] { afterImage->SetActive(false); }, [&] { afterImage->SetActive(true); },
                             "afterimage.png");
    EXPECT_GT(c.pixels, 500) << "a whole figure";
    EXPECT_GT(c.blueOverRed, 30.0) << "pale azure over the stone-grey peaks";
}

TEST_F(FighterEffectsShotTest, AParryDimsThePlayer) {
    Start("tiger", 4, true, "fx-parry");
    auto* dim = Player()->GetComponent<AlphaController>();
    auto* figure = Player()->GetComponent<platform::FigureRenderer>();
    ASSERT_TRUE(battle->StepUntil([&] { return figure->overrideColor().a < 0.6f; }, 50.0))
        << "the bot parries";
    EXPECT_GE(battle->counts().parryCount, 1);
    platform::MaterialPropertyBlock kept, opaque;
    figure->GetPropertyBlock(kept);
    opaque = kept;
    opaque.SetColor(platform::material::kColor, kept.GetColor(platform::material::kColor).WithAlpha(1.0f));
    const Change c = Compare([&] { figure->SetPropertyBlock(opaque); },
                             [&] { figure->SetPropertyBlock(kept); }, "parry.png");
    EXPECT_GT(c.pixels, 800) << "the whole figure lets the arena through";
    EXPECT_GT(c.strength, 20.0) << "plainly, not a shade";
    EXPECT_NE(dim, nullptr);
}

}  // namespace
