/*
 * Checks that handlers may add and remove others while Invoke is running, and that those bound to
 * one object can be dropped together.
 */
#include "platform/input/Notifier.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using ::testing::ElementsAre;

TEST(NotifierTest, AddsAndRemovesSafelyDuringANotification) {
    Notifier<int> n;
    std::vector<std::string> calls;
    Notifier<int>::Handle second = 0;
    // Captures second by reference, as its handle is only assigned after this Add.
    n.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        n.Remove(second);
        n.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = n.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    n.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("first 1"));
    calls.clear();
    n.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("first 2", "late 2"));
    // The first handler plus one "late" from each Invoke; the newest has not run yet.
    EXPECT_EQ(n.count(), 3u);
}

struct Owner {
    int hits = 0;
    void Hit(int v) { hits += v; }
};

TEST(NotifierTest, RemovesEverythingOfAnOwner) {
    Notifier<int> n;
    Owner a, b;
    n.Add(&a, &Owner::Hit);
    n.Add(&a, &Owner::Hit);
    n.Add(&b, &Owner::Hit);
    n.Invoke(2);
    n.RemoveOwner(&a);
    n.Invoke(3);
    // Two registrations with 2 each make 4; b gets 2 + 3.
    EXPECT_EQ(a.hits, 4);
    EXPECT_EQ(b.hits, 5);
    n.Clear();
    EXPECT_TRUE(n.empty());
}

}  // namespace
}  // namespace platform
