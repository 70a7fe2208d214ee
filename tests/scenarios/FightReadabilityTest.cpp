// The fight read as a player sees it, in frames of real battles played by the bot: a struck fighter
// flashes white, a parry, a broken guard and a perfect dodge each leave their own mark in its own
// colour, every boss's glint lights its weapon as a blow's wind-up peaks, and the fighter who attacks
// is drawn in front. Each effect is found by its pixels: the same frame drawn with and without it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/animation/FigureRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "player/IBossController.h"
#include "presentation/CombatSparks.h"
#include "presentation/FighterDrawOrder.h"
#include "presentation/FlashStrength.h"
#include "presentation/HitFlash.h"
#include "scenarios/LiveBattle.h"

namespace {

using platform::Color;
using platform::Rgba8;
using platform::Vec2;

live::LiveBattle::Prepare BattleWithFrames(const std::string& boss) {
    return [boss](app::Options& o, const live::fs::path& dir) {
        o.battle = boss;
        o.screenshot = (dir / "unused.png").string();  // a headless run with a renderer
    };
}

class Frames {
  public:
    explicit Frames(live::LiveBattle& battle) : render(*battle.world().GetSystem<platform::RenderSystem>()) {}

    // Pixels within `tolerance` of `want` in a square of the world (centre, half size) in the frame
    // drawn now.
    int Near(Vec2 centre, float half, Color want, int tolerance) {
        render.RenderFrame();
        int n = 0;
        ForEach(centre, half, [&](Rgba8 p) {
            const int d =
                std::abs(p.r - To8(want.r)) + std::abs(p.g - To8(want.g)) + std::abs(p.b - To8(want.b));
            n += d < tolerance ? 1 : 0;
        });
        return n;
    }
    // The sum of r + g + b over the square in the frame drawn now.
    long Light(Vec2 centre, float half) {
        render.RenderFrame();
        long sum = 0;
        ForEach(centre, half, [&](Rgba8 p) { sum += p.r + p.g + p.b; });
        return sum;
    }
    void Save(const std::string& name) { render.SaveScreenshot(::testing::TempDir() + name); }

    platform::RenderSystem& render;

  private:
    static int To8(float c) { return static_cast<int>(std::lround(c * 255.0f)); }
    template <class F>
    void ForEach(Vec2 centre, float half, F&& f) {
        const Vec2 size = render.frameSize();
        const Vec2 a = render.lastCamera().WorldToScreen(centre + Vec2{-half, half}, size);
        const Vec2 b = render.lastCamera().WorldToScreen(centre + Vec2{half, -half}, size);
        for (int y = static_cast<int>(a.y); y <= static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x)
                f(render.ReadPixel(x, y));
    }
};

Vec2 Chest(platform::Object& fighter) {
    return fighter.transform.position() + Vec2{0.0f, 16.0f};
}

TEST(FightReadabilityTest, AStruckFighterFlashesWhiteForAMoment) {
    live::LiveBattle battle("xingzhe", 1, true, "flash", BattleWithFrames("guangzhi"));
    ASSERT_TRUE(battle.started);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 20.0));
    platform::Object& boss = battle.bossData()->object();
    auto* flash = boss.GetComponent<HitFlash>();
    ASSERT_NE(flash, nullptr);
    auto& figure = *boss.GetComponent<platform::FigureRenderer>();
    ASSERT_TRUE(battle.StepUntil([&] { return flash->IsFlashing(); }, 90.0)) << "the bot landed no blow";

    Frames frames(battle);
    const Color white = Color::White();
    const int flashed = frames.Near(Chest(boss), 16.0f, white, 90);
    frames.Save("readability-hit-flash.png");
    platform::MaterialPropertyBlock block;
    figure.GetPropertyBlock(block);
    block.SetFloat(platform::material::kFlash, 0.0f);
    figure.SetPropertyBlock(block);
    const int plain = frames.Near(Chest(boss), 16.0f, white, 90);
    EXPECT_GT(flashed, plain + 400) << "white pixels on the struck boss: " << flashed << " flashed, " << plain
                                    << " without";

    // A frame or two, then the ink again.
    flash->Flash();
    battle.StepSeconds(kHitFlashSeconds + 0.02);
    EXPECT_FALSE(flash->IsFlashing());
    EXPECT_EQ(figure.flashAmount(), 0.0f);
}

// Each moment where it comes soon: the bot breaks GuangZhi's guard and slips DaSheng's blows; the
// parry is the player's own, in the practice court: the flourish held as DaSheng slashes.
struct MarkCase {
    ImpactMark::Kind kind;
    const char* name;
    const char* boss;  // nullptr: the practice court
    unsigned long long seed;
};

live::LiveBattle::Prepare MarkScene(const MarkCase& c) {
    if (c.boss != nullptr) return BattleWithFrames(c.boss);
    return [](app::Options& o, const live::fs::path& dir) {
        o.battle.reset();
        o.difficulty.reset();
        o.scene = "training";
        o.layout = "keyboard";
        o.screenshot = (dir / "unused.png").string();
    };
}

// Walks up to the court's DaSheng, holds the flourish and has it slash (B): the slash is parried.
bool ParryInTheCourt(live::LiveBattle& court, ImpactMark& mark) {
    if (!court.StepUntil([&] { return court.bossData() != nullptr; }, 10.0)) return false;
    court.StepSeconds(5.0);
    auto* input = court.world().GetSystem<platform::InputSystem>();
    platform::Object& boss = court.bossData()->object();
    input->Press("<Keyboard>/d");
    const bool near = court.StepUntil(
        [&] { return boss.transform.position().x - court.playerData()->transform().position().x < 24.0f; },
        10.0);
    input->Release("<Keyboard>/d");
    if (!near) return false;
    court.Step(20);
    input->Press("<Keyboard>/h");
    court.StepSeconds(0.6);
    court.Tap("<Keyboard>/b", 2);
    const bool parried = court.StepUntil([&] { return mark.IsShowing(); }, 2.0);
    input->Release("<Keyboard>/h");
    return parried;
}

class MarkFrameTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkFrameTest, TheMomentLeavesItsOwnMarkInItsOwnColour) {
    const MarkCase& c = GetParam();
    live::LiveBattle battle("xingzhe", c.seed, c.boss != nullptr, std::string("mark-") + c.name,
                            MarkScene(c));
    ASSERT_TRUE(battle.started);
    platform::Object* sparksObject = nullptr;
    ASSERT_TRUE(
        battle.StepUntil([&] { return (sparksObject = battle.world().FindByName("CombatSparks")); }, 20.0));
    CombatSparks* sparks = sparksObject->GetComponent<CombatSparks>();
    ASSERT_NE(sparks, nullptr);
    ImpactMark& mark = *sparks->mark(c.kind);

    const bool came = c.boss == nullptr ? ParryInTheCourt(battle, mark)
                                        : battle.StepUntil([&] { return mark.IsShowing(); }, 240.0);
    ASSERT_TRUE(came) << "no " << c.name << " in the battle";
    for (ImpactMark::Kind other :
         {ImpactMark::Kind::Parry, ImpactMark::Kind::GuardBreak, ImpactMark::Kind::PerfectDodge}) {
        if (other != c.kind) {
            EXPECT_FALSE(sparks->mark(other)->IsShowing()) << "one moment, one mark";
        }
    }
    // A third of its life in: grown, not yet faded.
    battle.StepSeconds(ImpactMark::kSeconds / 3.0);
    ASSERT_TRUE(mark.IsShowing());

    Frames frames(battle);
    const Color colour = ImpactMark::ColorOf(c.kind);
    const int shown = frames.Near(mark.position(), 14.0f, colour, 70);
    frames.Save(std::string("readability-") + c.name + ".png");
    mark.object().SetActive(false);
    const int hidden = frames.Near(mark.position(), 14.0f, colour, 70);
    mark.object().SetActive(true);
    EXPECT_GT(shown, hidden + 60) << c.name << ": " << shown << " pixels of its colour shown, " << hidden
                                  << " without";
}

INSTANTIATE_TEST_SUITE_P(
    Moments, MarkFrameTest,
    ::testing::Values(MarkCase{ImpactMark::Kind::Parry, "parry", nullptr, 5},
                      MarkCase{ImpactMark::Kind::GuardBreak, "guard_break", "guangzhi", 1},
                      MarkCase{ImpactMark::Kind::PerfectDodge, "perfect_dodge", "dasheng", 2}),
    [](const auto& info) { return std::string(info.param.name); });

class GlintFrameTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GlintFrameTest, TheGlintLightsTheWeaponAsTheWindUpPeaks) {
    live::LiveBattle battle("xingzhe", 3, false, std::string("glint-") + GetParam(),
                            BattleWithFrames(GetParam()));
    ASSERT_TRUE(battle.started);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 20.0));
    platform::Object* glint = battle.bossData()->object().FindChild("glint");
    ASSERT_NE(glint, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return glint->activeSelf(); }, 60.0)) << "no blow in a minute";

    Frames frames(battle);
    const Vec2 at = glint->transform.position();
    const long lit = frames.Light(at, 6.0f);
    frames.Save(std::string("readability-glint-") + GetParam() + ".png");
    glint->SetActive(false);
    const long dark = frames.Light(at, 6.0f);
    glint->SetActive(true);
    EXPECT_GT(lit, dark + dark / 5) << "light around the glint: " << lit << " lit, " << dark << " dark";
}

INSTANTIATE_TEST_SUITE_P(Bosses, GlintFrameTest, ::testing::Values("guangzhi", "tiger", "dasheng"),
                         [](const auto& info) { return std::string(info.param); });

TEST(FightReadabilityTest, TheFighterWhoAttacksIsDrawnInFront) {
    live::LiveBattle battle("xingzhe", 1, true, "front", BattleWithFrames("tiger"));
    ASSERT_TRUE(battle.started);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 20.0));
    Character& player = *battle.player();
    platform::Object& boss = battle.bossData()->object();
    auto& bossFlags = *boss.GetComponent<IBossController>();
    auto& playerFigure = *player.GetComponent<platform::FigureRenderer>();
    auto& bossFigure = *boss.GetComponent<platform::FigureRenderer>();

    ASSERT_TRUE(battle.StepUntil([&] { return bossFlags.isAttack && !player.isAttack; }, 60.0));
    battle.Step();
    EXPECT_EQ(bossFigure.sortingOrder, FighterDrawOrder::kFrontOrder);
    EXPECT_EQ(playerFigure.sortingOrder, FighterDrawOrder::kBackOrder);
    ASSERT_TRUE(battle.StepUntil([&] { return player.isAttack && !bossFlags.isAttack; }, 60.0));
    battle.Step();
    EXPECT_EQ(playerFigure.sortingOrder, FighterDrawOrder::kFrontOrder);
    EXPECT_EQ(bossFigure.sortingOrder, FighterDrawOrder::kBackOrder);
}

}  // namespace
