/*
 * Checks the order in which an event calls its listeners, what destruction or adding during a call
 * does to that order, and that stored assets are kept by type and name.
 */
#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/core/SceneEvent.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

class Listener : public Component {
  public:
    std::vector<int>* out = nullptr;
    int id = 0;
    void Hear(int v) { out->push_back(id * 100 + v); }
};

TEST(SceneEventTest, OrderedAndSkipsDestroyedComponents) {
    testing::TestWorld tw;
    std::vector<int> heard;
    SceneEvent<int> event;
    event.Invoke(1);  // no listener: nothing happens
    auto& a = tw.world.CreateObject("a").AddComponent<Listener>();
    auto& b = tw.world.CreateObject("b").AddComponent<Listener>();
    a.out = b.out = &heard;
    a.id = 1;
    b.id = 2;
    event.AddListener(&b, &Listener::Hear);
    event.AddListener(&a, &Listener::Hear);
    event.AddListener([&](int v) { heard.push_back(v); });
    event.Invoke(7);
    // Listeners run in the order they were added, not the order of creation: b gives 2 * 100 + 7 =
    // 207, a gives 107, the lambda the bare 7.
    EXPECT_EQ(heard, (std::vector<int>{207, 107, 7}));
    heard.clear();
    b.object().Destroy();
    event.Invoke(8);
    EXPECT_EQ(heard, (std::vector<int>{108, 8}));
}

TEST(SceneEventTest, ListenersAddedDuringAnInvocationWaitForTheNextOne) {
    SceneEvent<> event;
    int calls = 0;
    event.AddListener([&] {
        ++calls;
        event.AddListener([&] { calls += 10; });
    });
    event.Invoke();
    EXPECT_EQ(calls, 1);
    event.Invoke();
    // The second call runs the first listener again and the one it added, while the newest
    // addition waits: 1 + 1 + 10 = 12.
    EXPECT_EQ(calls, 12);
}

struct Record {
    int value = 0;
};

TEST(AssetsTest, OneInstancePerTypeAndNameUntilCleared) {
    Assets::Get<Record>("combat").value = 3;
    EXPECT_EQ(Assets::Get<Record>("combat").value, 3);
    EXPECT_EQ(Assets::Find<Record>("other"), nullptr);
    EXPECT_EQ(Assets::Find<int>("combat"), nullptr) << "names are per type";
    Assets::Clear();
    EXPECT_EQ(Assets::Find<Record>("combat"), nullptr);
}

}  // namespace
}  // namespace platform
