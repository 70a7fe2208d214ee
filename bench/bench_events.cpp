// Raising the three kinds of listener lists with eight listeners each, and the enable/disable
// churn of a channel listener (add, then remove the same pair).
#include <benchmark/benchmark.h>

#include <array>

#include "platform/core/SceneEvent.h"
#include "platform/core/World.h"
#include "platform/input/Notifier.h"
#include "shell/ListenerList.h"

namespace {

using namespace platform;

class Hearer : public Component {
  public:
    long long sum = 0;
    void Hear(int v) { sum += v; }
};

constexpr int kListeners = 8;

struct Hearers {
    World world;
    std::array<Hearer*, kListeners> hearers{};
    Hearers() {
        for (auto& h : hearers)
            h = &world.CreateObject("hearer").AddComponent<Hearer>();
    }
};

void BM_RaiseSceneEvent(benchmark::State& state) {
    Hearers h;
    SceneEvent<int> event;
    long long fromCallables = 0;
    for (int i = 0; i < kListeners; ++i) {
        if (i % 2 == 0) {
            event.AddListener(h.hearers[i], &Hearer::Hear);
        } else {
            // Captures bigger than a small-buffer callable: what the scenes wire most.
            Hearer* self = h.hearers[i];
            long long* total = &fromCallables;
            event.AddListener(self, [self, total, i](int v) { *total += v + i + self->sum; });
        }
    }
    for (auto _ : state)
        event.Invoke(1);
    benchmark::DoNotOptimize(fromCallables);
}
BENCHMARK(BM_RaiseSceneEvent);

void BM_RaiseChannelList(benchmark::State& state) {
    Hearers h;
    ListenerList<int> list;
    for (Hearer* hearer : h.hearers)
        list.AddListener(hearer, &Hearer::Hear);
    for (auto _ : state)
        list.Invoke(1);
    benchmark::DoNotOptimize(h.hearers[0]->sum);
}
BENCHMARK(BM_RaiseChannelList);

void BM_RaiseNotifier(benchmark::State& state) {
    Hearers h;
    Notifier<int> notifier;
    for (Hearer* hearer : h.hearers)
        notifier.Add(hearer, &Hearer::Hear);
    for (auto _ : state)
        notifier.Invoke(1);
    benchmark::DoNotOptimize(h.hearers[0]->sum);
}
BENCHMARK(BM_RaiseNotifier);

// A listener enabled and disabled again on a channel that already holds eight.
void BM_ChannelAddThenRemove(benchmark::State& state) {
    Hearers h;
    ListenerList<int> list;
    for (Hearer* hearer : h.hearers)
        list.AddListener(hearer, &Hearer::Hear);
    Hearer& extra = h.world.CreateObject("extra").AddComponent<Hearer>();
    for (auto _ : state) {
        list.AddListener(&extra, &Hearer::Hear);
        list.RemoveListener(&extra, &Hearer::Hear);
    }
}
BENCHMARK(BM_ChannelAddThenRemove);

}  // namespace
