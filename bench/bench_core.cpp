// One frame of the loop: objects with a frame tick and routines waiting on mixed conditions.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace {

using namespace platform;

class Ticker : public Component {
  public:
    float value = 0.0f;

  protected:
    void OnFrame() override { value += Time::deltaTime; }
};

class Waiter : public Component {};

Routine WaitLoop(int kind, const float* flag) {
    for (;;) {
        switch (kind % 4) {
            case 0:
                co_await NextFrame();
                break;
            case 1:
                co_await WaitSeconds(0.05f);
                break;
            case 2:
                co_await WaitRealSeconds(0.08f);
                break;
            default:
                co_await WaitUntil([flag] { return *flag > 0.5f; });
                break;
        }
    }
}

void BM_Frame(benchmark::State& state) {
    Log::SetQuiet(true);
    Time::Reset();
    const int objects = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    World world;
    float flag = 0.0f;
    for (int i = 0; i < objects; ++i)
        world.CreateObject("ticker").AddComponent<Ticker>();
    Waiter& waiter = world.CreateObject("waiter").AddComponent<Waiter>();
    for (int i = 0; i < routines; ++i)
        waiter.StartRoutine(WaitLoop(i, &flag));
    for (int i = 0; i < 10; ++i)
        world.Step(1.0 / 200.0);
    std::int64_t frame = 0;
    for (auto _ : state) {
        flag = (++frame % 7 == 0) ? 1.0f : 0.0f;
        world.Step(1.0 / 200.0);
    }
    // Per frame: the cost of one component tick, or of one waiting routine (checked, and resumed
    // when due), whichever this run measures alone.
    const double units = objects > 0 && routines == 0 ? objects : routines;
    if (objects == 0 || routines == 0) {
        state.counters["ns_per_unit"] = benchmark::Counter(
            units, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
}

BENCHMARK(BM_Frame)
    ->Args({200, 400})
    ->Args({1000, 2000})
    ->Args({1000, 0})
    ->Args({0, 2000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
