// GuangZhi's battle (and DaSheng's) as `qitian --battle guangzhi --autoplay` runs it (the same app, scenes,
// systems and bot), built in this process and stepped once it has loaded and the fight is on: what a frame of
// 1/200 s costs in steady play, headless, with the real renderer drawing off-screen, and in a window (1920 x
// 1080 when the display is that size: the stored fullscreen setting is on).
//
// Every heap allocation of the process is counted here (the global operator new is replaced in
// this file), so each benchmark also reports allocations per frame. Allocations made by C
// libraries through malloc (Mesa, SDL) are not counted: the figure is the game's own.
//
// Counters: game_s_per_wall_s (simulated seconds per wall-clock second), allocs_per_frame,
// alloc_bytes_per_frame. The CPU column is the main thread's CPU time per frame.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "player/TimeManager.h"
#include "shell/DisplaySettings.h"

// ---- The allocation counter ---------------------------------------------------------------------

namespace {

std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> allocatedBytes{0};

// QITIAN_BENCH_TRACE_ALLOCATIONS=N prints where the first N allocations of the measured frames come
// from (a raw backtrace each; build with symbols, e.g. RelWithDebInfo, to read it).
std::atomic<int> tracesLeft{0};
std::atomic<bool> tracing{false};

// Kept out of line and off the allocation path: it runs only while asked for.
[[gnu::noinline, gnu::cold]] void TraceAllocation(std::size_t size) {
    if (tracing.exchange(true)) return;
    if (tracesLeft.fetch_sub(1) <= 0) {
        tracing = false;
        return;
    }
    void* frames[24];
    const int depth = backtrace(frames, 24);
    std::fprintf(stderr, "-- allocation of %zu bytes\n", size);
    backtrace_symbols_fd(frames, depth, 2);
    tracing = false;
}

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    if (tracesLeft.load(std::memory_order_relaxed) > 0) [[unlikely]]
        TraceAllocation(size);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    // aligned_alloc wants the size to be a multiple of the alignment.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

// ---- The battle ---------------------------------------------------------------------------------

namespace {

namespace fs = std::filesystem;

constexpr unsigned long long kSeed = 1;
// Steady play: the fight has been on for two seconds (the countdown, the load and the first balls
// are behind), and 2,000 frames (ten game seconds) are measured, well inside the bot's fight; the
// drawn frames (50 ms each in the software renderer, tens of ms of llvmpipe's threads under Xvfb),
// 1,000 of them.
constexpr double kSettleSeconds = 2.0;
constexpr int kMeasuredFrames = 2000;
constexpr int kMeasuredDrawnFrames = 1000;
constexpr double kLongestLoadSeconds = 30.0;

enum class Drawing { None, Offscreen, Window };

fs::path FreshDataDir(const char* name) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("qitian-bench-{}-{}", ::getpid(), name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

app::Options BattleOptions(Drawing drawing, const fs::path& dataDir, const char* boss) {
    app::Options o;
    o.headless = drawing != Drawing::Window;
    o.autoplay = true;
    o.battle = boss;
    o.difficulty = "xingzhe";
    o.seed = kSeed;
    o.dataDir = dataDir.string();
    o.noVsync = true;  // frames as fast as they are made: the cost of a frame, not the display's pace
    // A headless run with a screenshot to make draws with the real renderer off-screen.
    if (drawing == Drawing::Offscreen) o.screenshot = (dataDir / "unused.png").string();
    return o;
}

bool Fighting() {
    const TimeManager* timer = TimeManager::Instance();
    return timer != nullptr && timer->_isTimerRunning;
}

// One battle for one benchmark run, loaded and settled before the timing starts.
class SteadyBattle {
  public:
    explicit SteadyBattle(Drawing drawing, const char* boss = "guangzhi")
        : dataDir_(FreshDataDir(drawing == Drawing::Window      ? "window"
                                : drawing == Drawing::Offscreen ? "offscreen"
                                                                : "headless")),
          app_(Prepared(drawing, dataDir_, boss)) {
        platform::Time::Reset();
        platform::Log::SetQuiet(true);
        if (!app_.Start()) {
            error_ = "the battle did not start";
            return;
        }
        renderer_ = app_.world().GetSystem<platform::RenderSystem>();
        if (drawing != Drawing::None && renderer_ == nullptr) {
            error_ = "no renderer";
            return;
        }
        // Drawn frames are dear: drawing starts with the fight, and the settling seconds fill the
        // text and texture caches as the first seconds of a fight do.
        if (renderer_ != nullptr) renderer_->drawEachFrame = false;
        while (!Fighting() && platform::Time::unscaledTime < kLongestLoadSeconds)
            Step();
        if (!Fighting()) {
            error_ = "the fight did not begin";
            return;
        }
        if (renderer_ != nullptr) renderer_->drawEachFrame = true;
        const double settled = platform::Time::unscaledTime + kSettleSeconds;
        while (platform::Time::unscaledTime < settled)
            Step();
    }
    ~SteadyBattle() {
        app_.world().DestroyEverything();
        platform::Assets::Clear();
        platform::Time::Reset();
        platform::Log::SetQuiet(false);
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
    SteadyBattle(const SteadyBattle&) = delete;
    SteadyBattle& operator=(const SteadyBattle&) = delete;

    // One frame as the game's loop makes it; in a window the queued events are taken first, as the
    // windowed loop does.
    void Step() {
        if (renderer_ != nullptr && renderer_->windowed()) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
        }
        app_.StepHeadless();
    }

    const std::string& error() const { return error_; }
    std::string Label() const {
        if (renderer_ == nullptr) return "headless";
        return fmt::format("{} {}x{} {}", renderer_->windowed() ? "window" : "off-screen", renderer_->width(),
                           renderer_->height(), renderer_->driverName());
    }

  private:
    static app::Options Prepared(Drawing drawing, const fs::path& dataDir, const char* boss) {
        if (drawing == Drawing::Window) {
            // Fullscreen on the desktop's resolution, as a player who chose 全屏 sees the battle.
            platform::SettingsStore store;
            store.Open(dataDir);
            store.SetFloat(kFullscreenKey, 1.0f);
            store.Save();
            store.Close();
        }
        return BattleOptions(drawing, dataDir, boss);
    }

    fs::path dataDir_;
    app::App app_;
    platform::RenderSystem* renderer_ = nullptr;
    std::string error_;
};

// One measured frame, kept out of line so that an instruction count can take the measured frames
// alone, without the load and the settling seconds:
//   valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' bench_battle --benchmark_filter=...
[[gnu::noinline]] void MeasuredFrame(SteadyBattle& battle) {
    battle.Step();
}

void MeasureSteadyFrames(benchmark::State& state, Drawing drawing, const char* boss = "guangzhi") {
    SteadyBattle battle(drawing, boss);
    if (!battle.error().empty()) {
        state.SkipWithError(battle.error().c_str());
        return;
    }
    const double frameSeconds = 1.0 / 200.0;
    if (const char* trace = std::getenv("QITIAN_BENCH_TRACE_ALLOCATIONS")) {
        void* warm[1];
        backtrace(warm, 1);  // loads the unwinder now, not inside the first traced allocation
        tracesLeft = std::atoi(trace);
    }
    const std::uint64_t allocationsBefore = allocations.load();
    const std::uint64_t bytesBefore = allocatedBytes.load();
    for (auto _ : state)
        MeasuredFrame(battle);
    tracesLeft = 0;
    const double allocs = static_cast<double>(allocations.load() - allocationsBefore);
    const double bytes = static_cast<double>(allocatedBytes.load() - bytesBefore);
    if (!Fighting()) {
        state.SkipWithError("the fight ended inside the measured frames");
        return;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(frames * frameSeconds, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = allocs / frames;
    state.counters["alloc_bytes_per_frame"] = bytes / frames;
    state.SetLabel(battle.Label());
}

void BM_SteadyBattleHeadless(benchmark::State& state) {
    MeasureSteadyFrames(state, Drawing::None);
}
BENCHMARK(BM_SteadyBattleHeadless)
    ->Iterations(kMeasuredFrames)
    ->Repetitions(5)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// DaSheng's battle, the largest repertoire and the most hit areas, against the same measure.
void BM_SteadyBattleHeadlessDaSheng(benchmark::State& state) {
    MeasureSteadyFrames(state, Drawing::None, "dasheng");
}
BENCHMARK(BM_SteadyBattleHeadlessDaSheng)
    ->Iterations(kMeasuredFrames)
    ->Repetitions(5)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The Tiger Vanguard's battle: the ravine's rain and his ink bursts on top of a boss's frame.
void BM_SteadyBattleHeadlessTiger(benchmark::State& state) {
    MeasureSteadyFrames(state, Drawing::None, "tiger");
}
BENCHMARK(BM_SteadyBattleHeadlessTiger)
    ->Iterations(kMeasuredFrames)
    ->Repetitions(5)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

void BM_SteadyBattleOffscreen(benchmark::State& state) {
    MeasureSteadyFrames(state, Drawing::Offscreen);
}
BENCHMARK(BM_SteadyBattleOffscreen)
    ->Iterations(kMeasuredDrawnFrames)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Needs a display (scripts/bench runs it under Xvfb when there is none).
void BM_SteadyBattleWindow(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (display == nullptr || *display == '\0' || (driver != nullptr && std::string(driver) == "dummy")) {
        state.SkipWithError("no display: run under xvfb-run (scripts/bench does)");
        return;
    }
    MeasureSteadyFrames(state, Drawing::Window);
}
BENCHMARK(BM_SteadyBattleWindow)
    ->Iterations(kMeasuredDrawnFrames)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
