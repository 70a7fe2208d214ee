// One off-screen 1280 x 720 frame of a busy battle: a backdrop of 2,000 triangles, three posed
// figures of a few hundred triangles each, 50 texts, two lights, a particle puff and the vignette.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/TitleSplash.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Light2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/Vignette.h"

namespace {

using namespace platform;

// A stand-in fighter: a chain of 16 bones, each with three 12-sided parts (30 triangles a bone).
std::shared_ptr<const FigureDef> MakeFigure() {
    auto def = std::make_shared<FigureDef>();
    for (int b = 0; b < 16; ++b) {
        // Each bone names the one before it as its parent; bone 0 gets -1, which makes it the
        // root. The parts refer to bones by the same index, so the two loops must stay in step.
        def->bones.push_back(
            {fmt::format("bone{}", b), b - 1, 2.0f, b == 0 ? 90.0f : 8.0f, {b == 0 ? 0.0f : 2.0f, 0}});
        for (int p = 0; p < 3; ++p) {
            FigurePart part;
            part.bone = b;
            part.color = p == 0 ? Color::Hex(0x151515) : Color::Hex(0xE3B341);
            for (int i = 0; i < 12; ++i) {
                // Twelve points 30 degrees apart round an ellipse centred on x = 1. Each further
                // part is smaller: the half-widths are 1.5, 1.2 and 0.9, the half-heights 1.2, 1.0
                // and 0.8. Twelve corners make ten triangles, so 16 bones of three parts come to
                // 480 a figure.
                const float a = 2.0f * kPi * static_cast<float>(i) / 12.0f;
                part.points.push_back(
                    {1.0f + std::cos(a) * (1.5f - 0.3f * p), std::sin(a) * (1.2f - 0.2f * p)});
            }
            def->parts.push_back(std::move(part));
        }
    }
    return def;
}

// Fills the world with the same scene on every run, which keeps results comparable. It steps
// nothing: the caller runs one frame afterwards, before it starts timing.
void BuildBattle(World& world) {
    auto& backdrop = world.CreateObject("backdrop").AddComponent<ShapeRenderer>();
    backdrop.sortingOrder = -10;
    for (int i = 0; i < 1000; ++i) {  // 1,000 quads = 2,000 triangles across the view
        // A grid of 50 columns and 20 rows: i = 999 falls in column 49, row 19, at x = 91.2, y =
        // 45. Cells are 3.8 by 5 and the quads 3.6 by 4.8, so a gap of 0.2 keeps neighbours from
        // overlapping.
        const float x = -95.0f + static_cast<float>(i % 50) * 3.8f,
                    y = -50.0f + static_cast<float>(i / 50) * 5.0f;
        backdrop.AddRect({x, y, 3.6f, 4.8f},
                         Color(0.2f + 0.001f * static_cast<float>(i % 200), 0.25f, 0.3f, 0.9f));
    }
    // One definition is shared by the three fighters; it is const, so none of them can change it
    // for the others.
    const auto figure = MakeFigure();
    for (int f = 0; f < 3; ++f) {
        Object& o = world.CreateObject("fighter");
        o.transform.localPosition = {-50.0f + 50.0f * static_cast<float>(f), -30.0f};
        // The middle fighter is mirrored, so a negative scale is part of what is drawn.
        o.transform.localScale = {f == 1 ? -1.0f : 1.0f, 1.0f};
        o.AddComponent<FigureRenderer>(figure);
    }
    for (int t = 0; t < 50; ++t) {
        Object& o = world.CreateObject("label");
        o.transform.localPosition = {-90.0f + static_cast<float>(t % 10) * 19.0f,
                                     40.0f - static_cast<float>(t / 10) * 8.0f};
        auto& text = o.AddComponent<TextRenderer>();
        // The numbers run from 100 to 149, so no two labels are the same text and one cached
        // picture cannot serve them all.
        text.text = fmt::format("伤害 {}", 100 + t);
        text.pixelSize = 24;
        text.lineHeight = 4.0f;
    }
    for (int l = 0; l < 2; ++l) {
        Object& o = world.CreateObject("glow");
        o.transform.localPosition = {-30.0f + 60.0f * static_cast<float>(l), 0.0f};
        o.AddComponent<Light2D>().radius = 25.0f;
    }
    auto& puff = world.CreateObject("puff").AddComponent<ParticleSystem>();
    // A fixed seed gives the same puff on each run.
    puff.settings.seed = 1;
    // With 1000 s to live and a single step of 1/60 s before the timing, the 64 particles are
    // still there in every measured frame.
    puff.settings.lifetimeMin = puff.settings.lifetimeMax = 1000.0f;
    puff.Emit(64);
    world.CreateObject("volume").AddComponent<Vignette>().intensity = 0.3f;
}

// On failure the reason goes to stderr and the result is null.
std::unique_ptr<RenderSystem> Offscreen(World& world) {
    RenderOptions options;  // 1280 x 720
    std::string error;
    auto system = RenderSystem::Create(world, options, error);
    if (!system) fmt::print(stderr, "{}\n", error);
    return system;
}

void BM_BattleFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Time::Reset();
    World world;
    // The world takes ownership of the renderer; this pointer is for calling it directly, so the
    // loop can time drawing without a world step.
    RenderSystem* render = &world.AddSystem(Offscreen(world));
    BuildBattle(world);
    world.Step(1.0 / 60.0);  // creation, first frame, text rasterised once
    for (auto _ : state) {
        render->RequestRedraw();  // the scene stands still: draw it as if it moved
        render->RenderFrame();
        benchmark::DoNotOptimize(render->lastStats().triangles);
    }
    // Read after the loop, these describe the last frame and are not sums over the iterations.
    state.counters["triangles"] = render->lastStats().triangles;
    state.counters["drawCalls"] = render->lastStats().drawCalls;
    world.DestroyEverything();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

// The same battle standing still (paused): the frame is built and found unchanged, nothing drawn.
void BM_UnchangedBattleFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Time::Reset();
    World world;
    RenderSystem* render = &world.AddSystem(Offscreen(world));
    BuildBattle(world);
    world.Step(1.0 / 60.0);
    // No redraw is requested here, which is what lets the renderer find the frame unchanged.
    for (auto _ : state)
        render->RenderFrame();
    // A total over the whole run, to hold against the number of iterations: it shows that the
    // frames really were repeated and not drawn.
    state.counters["repeated"] = static_cast<double>(render->framesRepeated());
    world.DestroyEverything();
}
BENCHMARK(BM_UnchangedBattleFrame)->Unit(benchmark::kMillisecond);

void BM_TitleSplashFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Time::Reset();
    World world;
    RenderSystem* render = &world.AddSystem(Offscreen(world));
    world.CreateObject("splash").AddComponent<content::TitleSplash>("0.1.0");
    // The splash is stepped once and then stands still, so every iteration draws the same moment
    // of it.
    world.Step(1.0 / 60.0);
    for (auto _ : state) {
        render->RequestRedraw();
        render->RenderFrame();
    }
    world.DestroyEverything();
}
BENCHMARK(BM_TitleSplashFrame)->Unit(benchmark::kMillisecond);

// A text that is not cached yet: what a changing number costs the frame it changes.
void BM_TextRasterise(benchmark::State& state) {
    Log::SetQuiet(true);
    TextCache cache(64);
    // Counts on through the whole run, so each text is a new one and Get cannot answer from an
    // earlier iteration.
    int n = 0;
    for (auto _ : state) {
        cache.BeginFrame();
        benchmark::DoNotOptimize(cache.Get(fmt::format("大圣残躯 {}", n++), 32).texture);
    }
}
BENCHMARK(BM_TextRasterise)->Unit(benchmark::kMicrosecond);

// The battle clock: a new time each frame laid out from the glyph atlas.
void BM_ClockLayout(benchmark::State& state) {
    Log::SetQuiet(true);
    TextCache cache(64);
    char digits[16];
    int n = 0;
    for (auto _ : state) {
        cache.BeginFrame();
        // n counts milliseconds: 61234 gives "00:01:234", as the seconds wrap at 60 and the
        // minutes stay 00. The nine characters fit the buffer, but no terminator is written, so
        // the view below takes its length from the result.
        const auto written =
            fmt::format_to_n(digits, sizeof digits, "00:{:02}:{:03}", (n / 1000) % 60, n % 1000);
        ++n;
        benchmark::DoNotOptimize(cache.Layout(std::string_view(digits, written.size), 32).width);
    }
}
BENCHMARK(BM_ClockLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
