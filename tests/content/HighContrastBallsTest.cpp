// The high-contrast skill balls: a palette whose five kinds stay apart for players with each of the
// three common colour-vision deficiencies, checked by simulating them (the full-severity matrices
// of Machado, Oliveira and Fernandes 2009, applied in linear RGB) and measuring the difference of
// every pair in CIELAB; and the look itself, drawn and looked at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "content/BallArt.h"
#include "platform/core/SettingsStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/Accessibility.h"
#include "support/TestWorld.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Lab = std::array<double, 3>;

struct Deficiency {
    const char* name;
    Matrix m;
};

constexpr Deficiency kDeficiencies[] = {
    {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double Linear(float c) {
    return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour as a person with the deficiency sees it, in CIELAB (D65).
Lab SeenAs(platform::Color c, const Matrix& m) {
    const double in[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    double rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Difference(const Lab& a, const Lab& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

constexpr const char* kKinds[] = {"slash", "stand", "jab", "ding", "solidStone"};
// Kinds must differ by clearly more than "noticeable at a glance" (about 10) even when the hue is lost.
constexpr double kKindsApart = 30.0;
// The fill must stand well off the dark disc and off its own dark pattern.
constexpr double kOffTheDark = 40.0;

TEST(HighContrastBallsTest, EveryPairOfKindsStaysApartUnderEachDeficiency) {
    const auto& palette = content::HighContrastBallPalette();
    for (const Deficiency& d : kDeficiencies) {
        SCOPED_TRACE(d.name);
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const Lab a = SeenAs(palette[i], d.m);
            EXPECT_GT(Difference(a, SeenAs(content::BallDiscColor(), d.m)), kOffTheDark) << kKinds[i];
            EXPECT_GT(Difference(a, SeenAs(content::BallPatternInk(), d.m)), kOffTheDark) << kKinds[i];
            for (std::size_t j = i + 1; j < palette.size(); ++j)
                EXPECT_GT(Difference(a, SeenAs(palette[j], d.m)), kKindsApart)
                    << kKinds[i] << " / " << kKinds[j];
        }
    }
}

TEST(HighContrastBallsTest, TheSimulationLosesTheHuesItShould) {
    // The check above is only worth its simulation: red and green, apart for normal vision, fall
    // together for the red-green deficiencies, and blue and green for tritanopia.
    const platform::Color red = platform::Color::Hex(0xCC3333), green = platform::Color::Hex(0x6E8A2E);
    EXPECT_GT(Difference(SeenAs(red, kDeficiencies[0].m), SeenAs(green, kDeficiencies[0].m)), 40.0);
    EXPECT_LT(Difference(SeenAs(red, kDeficiencies[2].m), SeenAs(green, kDeficiencies[2].m)), 15.0);
    const platform::Color blue = platform::Color::Hex(0x4AA8FF), teal = platform::Color::Hex(0x1FA37A);
    EXPECT_LT(Difference(SeenAs(blue, kDeficiencies[3].m), SeenAs(teal, kDeficiencies[3].m)),
              Difference(SeenAs(blue, kDeficiencies[0].m), SeenAs(teal, kDeficiencies[0].m)) * 0.5);
}

class HighContrastBallsLook : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(dir);
        store.Open(dir);
        platform::RenderOptions options;
        options.width = 1920;  // one pixel per canvas unit
        options.height = 1080;
        std::string error;
        auto system = platform::RenderSystem::Create(world, options, error);
        ASSERT_NE(system, nullptr) << error;
        render = &world.AddSystem(std::move(system));
        platform::Canvas::SetScreenSize(render->frameSize());
        canvas = &world.CreateObject("canvas");
        canvas->AddComponent<platform::Canvas>();
    }
    void TearDown() override {
        store.Close();
        std::filesystem::remove_all(dir);
    }
    // Pixels within a small distance of `c` inside the ball at `index`.
    int PixelsNear(std::size_t index, platform::Color c) {
        const platform::Rect r = balls[index]->GetComponent<platform::RectTransform>()->ScreenBounds();
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                const platform::Rgba8 p = render->ReadPixel(x, y);
                n += std::abs(p.r - c.r * 255) + std::abs(p.g - c.g * 255) + std::abs(p.b - c.b * 255) < 30
                         ? 1
                         : 0;
            }
        }
        return n;
    }
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("qitian-contrastballs-" + std::to_string(::getpid()));
    platform::SettingsStore& store = platform::SettingsStore::Instance();
    platform::RenderSystem* render = nullptr;
    platform::Object* canvas = nullptr;
    std::array<platform::Object*, 5> balls{};
};

TEST_F(HighContrastBallsLook, TheBallsTakeTheChosenLookAndFollowTheSetting) {
    const auto& templates = content::BallTemplates();
    ASSERT_EQ(templates.size(), 5u);
    for (std::size_t i = 0; i < templates.size(); ++i) {
        platform::Object& slot = canvas->CreateChild("slot" + std::to_string(i));
        slot.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f},
                                                           {content::kBallSize, content::kBallSize},
                                                           {(static_cast<float>(i) - 2.0f) * 170.0f, 0});
        balls[i] = &slot.CreateChild(templates[i].tag);
        templates[i].build(*balls[i]);
    }
    Step();
    render->RenderFrame();
    const auto& palette = content::HighContrastBallPalette();
    for (std::size_t i = 0; i < balls.size(); ++i)
        EXPECT_LT(PixelsNear(i, palette[i]), 20) << kKinds[i] << ": the standard look is the default";

    StoreHighContrastBalls(true);
    Step();
    render->RenderFrame();
    render->SaveScreenshot(::testing::TempDir() + "qitian-high-contrast-balls-" + std::to_string(::getpid()) +
                           ".png");
    for (std::size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(kKinds[i]);
        EXPECT_TRUE(balls[i]->GetComponent<content::BallLook>()->showsHighContrast());
        // Its own colour fills a good part of it, and no other kind's colour shows in it.
        EXPECT_GT(PixelsNear(i, palette[i]), 1500);
        for (std::size_t j = 0; j < palette.size(); ++j) {
            if (j == i) continue;
            EXPECT_LT(PixelsNear(i, palette[j]), 20) << "shows " << kKinds[j];
        }
    }
    StoreHighContrastBalls(false);
    Step();
    EXPECT_FALSE(balls[0]->GetComponent<content::BallLook>()->showsHighContrast());
}

}  // namespace
