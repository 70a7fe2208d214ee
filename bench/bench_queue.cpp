// The skill-ball queue: a press on a full row, and a frame of ten balls sliding.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/core/World.h"
#include "queue/SkillQueueUser.h"
#include "queue/Spawner.h"
#include "shell/CountManager.h"

namespace {

using platform::Object;

// Takes the queue's combo calls and does nothing with them, so the timings hold the queue's own
// work and no fighter's reaction.
struct Fighter : SkillQueueUser {
    void BeginFirstCombo(int) override {}
    void ComfirmCombo(int) override {}
};

// The world holds the row and its queue; the two raw pointers only refer into it and are good for
// as long as it lives.
struct QueueBench {
    platform::World world;
    Fighter fighter;
    Spawner* queue = nullptr;
    Object* row = nullptr;
    QueueBench() {
        platform::Log::SetQuiet(true);
        // The clock is shared by the whole process, so it is reset here for benchmarks that run
        // one after another.
        platform::Time::Reset();
        world.CreateObject("counts").AddComponent<CountManager>();
        row = &world.CreateObject("queue");
        Object& point = row->CreateChild("spawnPoint");
        queue = &row->AddComponent<Spawner>();
        queue->spawnPoint = &point;
        queue->character = &fighter;
        queue->spawnInterval = 1e6f;  // the bench fills the row itself
        world.Step(0.005);
    }
    // Tops the row up to ten, taking kinds from the start of the list each time and adding at the
    // end. An empty row gets all ten; a row of seven gets slash, slash, stand; a full row is left
    // alone.
    void Fill() {
        static const char* kinds[] = {"slash", "slash", "stand", "jab",   "jab",
                                      "jab",   "slash", "ding",  "stand", "stand"};
        for (const char* k : kinds) {
            if (queue->spawnedChildren.size() >= 10) break;
            Object& ball = row->CreateChild(k);
            ball.tag = k;
            queue->spawnedChildren.emplace_back(&ball);
        }
    }
};

void BM_CheckOnAFullRow(benchmark::State& state) {
    QueueBench b;
    int events = 0;
    b.queue->returnEvent.AddListener([&](int, int) { ++events; });
    for (auto _ : state) {
        state.PauseTiming();
        b.world.Step(0.005);  // flush the balls consumed last time, end their slides
        // Cleared after the step, so slides still under way do not pile up from one iteration to
        // the next.
        b.world.tweens().Clear();
        b.Fill();
        state.ResumeTiming();
        b.queue->Check(5, false);  // a group of three jabs
    }
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_CheckOnAFullRow)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTenBallsSliding(benchmark::State& state) {
    QueueBench b;
    b.Fill();
    for (auto _ : state) {
        state.PauseTiming();
        // The slides are started afresh for each frame: one of 0.3 s would be over after 60 steps
        // of 0.005 s, and later iterations would time a row at rest.
        b.world.tweens().Clear();
        for (std::size_t i = 0; i < b.queue->spawnedChildren.size(); ++i) {
            // Targets lie 140 apart, from x = 0 for the first ball to 1260 for the tenth.
            b.world.tweens().MovePosition(*b.queue->spawnedChildren[i], {140.0f * static_cast<float>(i), 0},
                                          0.3f);
        }
        state.ResumeTiming();
        b.world.Step(0.005);
    }
}
BENCHMARK(BM_FrameWithTenBallsSliding)->Unit(benchmark::kMicrosecond);

}  // namespace
