/*
 * Replaces the global allocation functions with counting ones, then checks how a Listeners list
 * behaves when it is changed while being raised. A table drives ChangeRig: its middle listener
 * makes one change on its first call, and CheckChange compares the journal of that raise and of
 * the two after it, under both rules. The fixture tests cover the forms of listener, disabled
 * components, owner removal, self-removal and exceptions. The last tests raise a mixed list under
 * an AllocationWatch, which works through the same global flag and counter as the replaced
 * operator new.
 */
#include "platform/core/Listeners.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/TestWorld.h"

// Every allocation of this test program passes through here, so a test can count the ones made
// while it watches. Outside a watch these are plain malloc and free.
namespace {
// Raised and lowered by AllocationWatch. Relaxed reads are enough in Allocate, because the flag
// guards no other data.
std::atomic<bool> gWatching{false};
// Counts calls, not bytes; a new watch sets it back to 0.
std::atomic<long> gAllocations{0};

void* Allocate(std::size_t size) {
    if (gWatching.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like running out of memory, while operator new
    // must hand out a non-null pointer; so a request for 0 bytes asks for 1.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The nothrow forms report failure as null. The bad_alloc from Allocate has to be caught here,
// because an exception leaving a noexcept function ends the program.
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
// The deletes below all end in free because the news above all take their memory from malloc; the
// two sides have to be replaced together.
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
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Counts the allocations made between its construction and Count().
class AllocationWatch {
  public:
    // The counter is zeroed before the flag goes up, so nothing from an earlier watch is carried
    // over.
    AllocationWatch() {
        gAllocations = 0;
        gWatching = true;
    }
    // Lowers the one global flag, so watches cannot be nested: the end of an inner one would stop
    // the counting of the outer one.
    ~AllocationWatch() { gWatching = false; }
    long Count() const { return gAllocations.load(); }
};

// Writes "name.method" into a journal shared with the other probes, so the order of calls can be
// compared as a list of strings. The journal is not owned and must be set before a method runs,
// because the methods use the pointer unchecked.
class Probe : public Component {
  public:
    Journal* journal = nullptr;
    std::string name;
    std::function<void()> hook;  // runs after noting Hooked: the place for changes during a call

    void A() { journal->push_back(name + ".A"); }
    void B() { journal->push_back(name + ".B"); }
    void Hooked() {
        // Noted before the hook runs, so whatever a nested raise writes comes after this entry.
        journal->push_back(name + ".H");
        if (hook) hook();
    }
};

class DerivedProbe : public Probe {};

// What the middle listener (b.Hooked) does the first time it is called.
enum class During {
    // Adds b.Hooked a second time. Duplicates are kept, so a later raise calls it twice.
    AddSelf,
    AddOther,
    RemoveSelf,
    RemoveLater,
    RemoveEarlier,
    RemoveLaterByHandle,
    RemoveEarlierOwner,
    RemoveAll,
    // The new entry goes to the end of the list, so the order becomes a, c, b.
    RemoveSelfAndAddItAgain,
    RaiseInside,
    AddThenRaiseInside,
    RemoveLaterThenRaiseInside,
    DestroyLaterOwner,
    DestroyOwnObject,
};

// One row of the table. The size of secondRaise also serves as the expected listener count, since
// each entry left in the list writes exactly one line per raise.
struct ChangeCase {
    std::string name;
    During change;
    Journal firstRaise;   // the raise in which b.Hooked makes the change
    Journal secondRaise;  // the one after it
    // gtest finds this through the argument's type and prints the row's name in place of its raw
    // bytes.
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

// The list holds a.A, b.Hooked, c.A in that order.
template <ListenerRule rule>
struct ChangeRig {
    // Declared first and so destroyed last: the list goes before the world in which its owners
    // were created.
    testing::TestWorld tw;
    Journal journal;
    Listeners<rule> list;
    Probe* a = nullptr;
    Probe* b = nullptr;
    Probe* c = nullptr;
    typename Listeners<rule>::Handle cHandle = 0;
    // Lets the change happen once. Without it RaiseInside would call itself without end, and
    // AddSelf would add one more entry at each call.
    bool changed = false;

    explicit ChangeRig(During change) {
        a = &Make("a");
        b = &Make("b");
        c = &Make("c");
        // The hook captures this, so a rig has to stay at the address where it was built.
        b->hook = [this, change] {
            if (changed) return;
            // Set before Change, because Change may raise the list and come back into this hook
            // before it returns.
            changed = true;
            Change(change);
        };
        list.AddListener(a, &Probe::A);
        list.AddListener(b, &Probe::Hooked);
        cHandle = list.AddListener(c, &Probe::A);
    }
    Probe& Make(const std::string& name) {
        Probe& p = tw.world.CreateObject(name).template AddComponent<Probe>();
        p.journal = &journal;
        p.name = name;
        return p;
    }
    // Runs inside b.Hooked in the middle of a raise: a.A has been called by then and c.A is still
    // to come.
    void Change(During change) {
        switch (change) {
            case During::AddSelf:
                list.AddListener(b, &Probe::Hooked);
                break;
            case During::AddOther:
                list.AddListener(a, &Probe::B);
                break;
            case During::RemoveSelf:
                list.RemoveListener(b, &Probe::Hooked);
                break;
            case During::RemoveLater:
                list.RemoveListener(c, &Probe::A);
                break;
            case During::RemoveEarlier:
                list.RemoveListener(a, &Probe::A);
                break;
            case During::RemoveLaterByHandle:
                list.Remove(cHandle);
                break;
            case During::RemoveEarlierOwner:
                list.RemoveOwner(a);
                break;
            case During::RemoveAll:
                list.RemoveAllListeners();
                break;
            case During::RemoveSelfAndAddItAgain:
                list.RemoveListener(b, &Probe::Hooked);
                list.AddListener(b, &Probe::Hooked);
                break;
            case During::RaiseInside:
                // The inner raise runs to its end (a.A, b.H, c.A) before the outer one goes on
                // with its own c.A.
                list.Invoke();
                break;
            case During::AddThenRaiseInside:
                list.AddListener(a, &Probe::B);
                // The inner raise begins after the add and calls a.B; the outer one began before
                // it and does not. The journal reads a.A, b.H, then a.A, b.H, c.A, a.B, then c.A.
                list.Invoke();
                break;
            case During::RemoveLaterThenRaiseInside:
                list.RemoveListener(c, &Probe::A);
                // c.A is already removed, so neither the inner raise nor the rest of the outer one
                // calls it.
                list.Invoke();
                break;
            case During::DestroyLaterOwner:
                // Nothing is taken from the list by hand here: the raise under way has to notice
                // by itself that the owner is gone.
                c->object().Destroy();
                break;
            case During::DestroyOwnObject:
                // The object is destroyed while its own method is running. That call still has to
                // return properly, and c.A still has its turn.
                b->object().Destroy();
                break;
        }
    }
};

// Taken together the rows say: a listener added during a raise waits for the next raise to begin,
// a removed one is not called even by the raise under way, and the listeners between keep their
// order.
const ChangeCase kChanges[] = {
    {"add self", During::AddSelf, {"a.A", "b.H", "c.A"}, {"a.A", "b.H", "c.A", "b.H"}},
    {"add other", During::AddOther, {"a.A", "b.H", "c.A"}, {"a.A", "b.H", "c.A", "a.B"}},
    {"remove self", During::RemoveSelf, {"a.A", "b.H", "c.A"}, {"a.A", "c.A"}},
    {"remove a later one", During::RemoveLater, {"a.A", "b.H"}, {"a.A", "b.H"}},
    {"remove an earlier one", During::RemoveEarlier, {"a.A", "b.H", "c.A"}, {"b.H", "c.A"}},
    {"remove a later one by handle", During::RemoveLaterByHandle, {"a.A", "b.H"}, {"a.A", "b.H"}},
    {"remove an earlier owner", During::RemoveEarlierOwner, {"a.A", "b.H", "c.A"}, {"b.H", "c.A"}},
    {"remove all", During::RemoveAll, {"a.A", "b.H"}, {}},
    {"remove self and add it again",
     During::RemoveSelfAndAddItAgain,
     {"a.A", "b.H", "c.A"},
     {"a.A", "c.A", "b.H"}},
    // The nested raise walks the whole list; its b.Hooked finds the change made.
    {"raise inside raise",
     During::RaiseInside,
     {"a.A", "b.H", "a.A", "b.H", "c.A", "c.A"},
     {"a.A", "b.H", "c.A"}},
    {"add then raise inside raise",
     During::AddThenRaiseInside,
     {"a.A", "b.H", "a.A", "b.H", "c.A", "a.B", "c.A"},
     {"a.A", "b.H", "c.A", "a.B"}},
    {"remove a later one then raise inside raise",
     During::RemoveLaterThenRaiseInside,
     {"a.A", "b.H", "a.A", "b.H"},
     {"a.A", "b.H"}},
    {"owner of a later one destroyed", During::DestroyLaterOwner, {"a.A", "b.H"}, {"a.A", "b.H"}},
    {"own owner destroyed", During::DestroyOwnObject, {"a.A", "b.H", "c.A"}, {"a.A", "c.A"}},
};

// Raises three times: to make the change, to see its result, and to see that result unchanged
// after the world has stepped. The journal is cleared in between, so each comparison covers one
// raise.
template <ListenerRule rule>
void CheckChange(const ChangeCase& c) {
    ChangeRig<rule> rig(c.change);
    rig.list.Invoke();
    EXPECT_EQ(rig.journal, c.firstRaise);
    rig.journal.clear();
    rig.list.Invoke();
    EXPECT_EQ(rig.journal, c.secondRaise);
    // Read with no raise under way, when removed entries must no longer be counted.
    EXPECT_EQ(rig.list.listenerCount(), c.secondRaise.size());
    rig.tw.Step();  // destroyed components' memory goes; the sanitizer catches any later touch
    rig.journal.clear();
    rig.list.Invoke();
    EXPECT_EQ(rig.journal, c.secondRaise);
}

class ChangeDuringARaise : public ::testing::TestWithParam<ChangeCase> {};

// Probes stay active and enabled until they are destroyed, so both rules must give the same
// journals for a row. The inner blocks end one trace before the next begins, so a failure names
// the right rule.
TEST_P(ChangeDuringARaise, TakesEffectAsTheRulesSay) {
    {
        SCOPED_TRACE("while alive");
        CheckChange<ListenerRule::WhileAlive>(GetParam());
    }
    {
        SCOPED_TRACE("while active and enabled");
        CheckChange<ListenerRule::WhileActiveAndEnabled>(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ChangeDuringARaise, ::testing::ValuesIn(kChanges),
                         testing_support::CaseName());

class ListenersTest : public testing::WorldTest {
  protected:
    Probe& Make(const std::string& name) {
        Probe& p = world.CreateObject(name).AddComponent<Probe>();
        p.journal = &journal;
        p.name = name;
        return p;
    }
    Journal journal;
};

TEST_F(ListenersTest, EveryKindOfListenerIsCalledInTheOrderAdded) {
    Listeners<ListenerRule::WhileAlive, int> list;
    Probe& a = Make("a");
    auto& d = world.CreateObject("d").AddComponent<DerivedProbe>();
    d.journal = &journal;
    d.name = "d";
    list.AddListener([this](int v) { journal.push_back("free=" + std::to_string(v)); });
    list.AddListener(&a, [this](int v) { journal.push_back("owned=" + std::to_string(v)); });
    // The unary plus turns the lambda into a plain function pointer, which gets the context
    // pointer back as its first argument.
    list.AddListener(
        &journal, +[](Journal* j, int v) { j->push_back("context=" + std::to_string(v)); });
    list.AddListener(&d, [&d](int) { d.A(); });
    list.Invoke(4);
    EXPECT_EQ(journal, (Journal{"free=4", "owned=4", "context=4", "d.A"}));
    EXPECT_EQ(list.listenerCount(), 4u);
}

TEST_F(ListenersTest, OnlyTheChannelRuleSkipsADisabledComponent) {
    Listeners<ListenerRule::WhileAlive> scene;
    Listeners<ListenerRule::WhileActiveAndEnabled> channel;
    Probe& a = Make("a");
    Probe& b = Make("b");
    for (Probe* p : {&a, &b}) {
        scene.AddListener(p, &Probe::A);
        channel.AddListener(p, &Probe::B);
    }
    // a is switched off as a component and b through its object, so both halves of the stricter
    // rule are tried.
    a.SetEnabled(false);
    b.object().SetActive(false);
    scene.Invoke();
    channel.Invoke();
    EXPECT_EQ(journal, (Journal{"a.A", "b.A"}));
    EXPECT_EQ(channel.listenerCount(), 2u) << "skipped, still listed";

    // The entry was kept, so enabling a is enough to have it called again. The object of b is
    // still inactive, so b.B stays out.
    a.SetEnabled(true);
    journal.clear();
    channel.Invoke();
    EXPECT_EQ(journal, (Journal{"a.B"}));
}

// The owner a is named in four ways: with a method, before a callable, after a callable, and as a
// context. RemoveOwner has to match them all and leave b.A alone.
TEST_F(ListenersTest, RemoveOwnerTakesEveryKindAddedWithThatOwner) {
    Listeners<ListenerRule::WhileAlive> list;
    Probe& a = Make("a");
    Probe& b = Make("b");
    list.AddListener(&a, &Probe::A);
    list.AddListener(&b, &Probe::A);
    list.AddListener(&a, [&a] { a.B(); });
    list.AddListener([&a] { a.B(); }, &a);
    list.AddListener(
        &a, +[](Probe* p) { p->journal->push_back("context"); });
    list.RemoveOwner(&a);
    list.RemoveOwner(nullptr);  // names nothing: the unowned stay
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"b.A"}));
    EXPECT_EQ(list.listenerCount(), 1u);
}

// A callable that removes itself goes on running with its captures intact; they are released
// once the outermost raise is over.
TEST_F(ListenersTest, ACallableRemovedDuringItsOwnCallIsReleasedAfterTheRaise) {
    Listeners<ListenerRule::WhileAlive> list;
    // The use count shows whether the stored callable still exists: 2 while the list holds its
    // copy of the token, 1 once that is destroyed.
    auto token = std::make_shared<int>(7);
    // Declared ahead of the lambda, which captures it by reference; it gets its value when
    // AddListener returns, before the first raise reads it.
    Listeners<ListenerRule::WhileAlive>::Handle self = 0;
    int seen = 0;
    self = list.AddListener([&list, &self, &seen, token] {
        list.Remove(self);
        // The end of this nested raise must not release the callable, which is still running in
        // the outer one.
        list.Invoke();   // finds nothing to call
        seen += *token;  // still alive: a use after free here is a sanitizer report
    });
    EXPECT_EQ(token.use_count(), 2);
    list.Invoke();
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(token.use_count(), 1) << "the removed callable is destroyed after the raise";
    EXPECT_TRUE(list.empty());
}

TEST_F(ListenersTest, AListenerThatThrowsLeavesTheListUsable) {
    Listeners<ListenerRule::WhileAlive> list;
    Probe& a = Make("a");
    Probe& b = Make("b");
    list.AddListener(&a, &Probe::A);
    // Removes another entry and then throws, so the list has a removal to finish although Invoke
    // is left by an exception.
    list.AddListener([&] {
        list.RemoveListener(&a, &Probe::A);
        throw std::runtime_error("listener failed");
    });
    list.AddListener(&b, &Probe::A);
    EXPECT_THROW(list.Invoke(), std::runtime_error);
    // Three were added and a.A was removed; the throwing callable itself stays listed.
    EXPECT_EQ(list.listenerCount(), 2u);
    list.RemoveListener(&b, &Probe::A);  // outside a raise again: taken out at once
    EXPECT_EQ(list.listenerCount(), 1u);
}

// Only counts. A Probe would not do under a watch, since the strings it builds and stores may
// allocate.
class Counter : public Component {
  public:
    int calls = 0;
    void Hit(int) { ++calls; }
};

// Sets up six entries, raises them with v from 0 to 3 and returns how many allocations those four
// raises made. The set-up comes before the watch, so its allocations stay out of the number.
template <ListenerRule rule>
long AllocationsOfARaise(testing::TestWorld& tw) {
    Listeners<rule, int> list;
    Counter& kept = tw.world.CreateObject("kept").AddComponent<Counter>();
    Counter& removed = tw.world.CreateObject("removed").AddComponent<Counter>();
    Counter& doomed = tw.world.CreateObject("doomed").AddComponent<Counter>();
    long long sums[4] = {};
    int free = 0;
    list.AddListener(&kept, &Counter::Hit);
    // Captures far beyond any small-buffer storage.
    list.AddListener(&kept, [&sums, &free, &kept](int v) { sums[v % 4] += v + free + kept.calls; });
    list.AddListener([&](int v) {
        // A removal during the raise leaves a tombstone; compacting it must not allocate either.
        if (v == 2) list.RemoveListener(&removed, &Counter::Hit);
        ++free;
    });
    // Listed after the callable that removes it, so it is hit for v = 0 and 1 and no longer at v =
    // 2.
    list.AddListener(&removed, &Counter::Hit);
    list.AddListener(&doomed, &Counter::Hit);
    // The second place that counts in free: this and the callable above add one each per raise,
    // which makes 8 in four raises.
    list.AddListener(
        &free, +[](int* f, int) { ++*f; });

    // Destroying queues the object with the world (that may allocate); the first raise drops its entry.
    doomed.object().Destroy();

    const AllocationWatch watch;
    for (int v = 0; v < 4; ++v)
        list.Invoke(v);
    // Read before the checks below, which may allocate while the watch is still on.
    const long allocations = watch.Count();
    EXPECT_EQ(kept.calls, 4);
    EXPECT_EQ(removed.calls, 2) << "removed during the third raise, before its turn";
    EXPECT_EQ(doomed.calls, 0);
    EXPECT_EQ(free, 8);
    // Six entries less those of doomed and removed.
    EXPECT_EQ(list.listenerCount(), 4u);
    return allocations;
}

TEST(ListenersAllocationTest, RaisingAllocatesNothing) {
    testing::TestWorld tw;
    EXPECT_EQ(AllocationsOfARaise<ListenerRule::WhileAlive>(tw), 0);
    EXPECT_EQ(AllocationsOfARaise<ListenerRule::WhileActiveAndEnabled>(tw), 0);
}

// Shows that the zeros expected above mean something: with a counter that never moved, that test
// would pass as well.
TEST(ListenersAllocationTest, TheWatchSeesAnAllocation) {
    Listeners<ListenerRule::WhileAlive> list;
    // Long enough not to fit a string's internal storage in the common standard libraries, so
    // copying it allocates.
    std::string big(64, 'x');
    const AllocationWatch watch;
    list.AddListener([big] { (void)big.size(); });  // stores the callable and its copy of the text
    EXPECT_GE(watch.Count(), 2);
}

}  // namespace
}  // namespace platform
