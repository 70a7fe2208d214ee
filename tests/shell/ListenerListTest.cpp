/*
 * Checks in what order a ListenerList calls its entries and what happens when entries change, even
 * in the middle of an Invoke. Each entry pairs a target with a method or a plain function. Probes
 * write their name and the call into a shared journal, which the tests compare with the expected
 * order. The re-entrant tests work through a probe's hook: a removal counts at once, even for the
 * running Invoke, while an added entry waits for the next one. Disabled components are skipped but
 * keep their place, and destroyed ones lose their entry.
 */
#include "shell/ListenerList.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace {

using Journal = std::vector<std::string>;

// A listener that registers nothing by itself: each test adds and removes its methods directly.
class Probe : public platform::Component {
  public:
    Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void A() { Note("A"); }
    void B() { Note("B"); }
    void Value(int v) { Note(fmt::format("={}", v)); }
    // Runs `hook` (if set) after noting the call: the place for re-entrant adds and removes.
    void Hooked() {
        // Noted before the hook runs, so calls from a nested Invoke come after it in the journal.
        Note("H");
        if (hook) hook();
    }
    std::function<void()> hook;

  private:
    void Note(const std::string& what) { journal_.push_back(name_ + "." + what); }
    Journal& journal_;
    std::string name_;
};

// Adds nothing; it gives a target whose type differs from the class that owns the method.
class DerivedProbe : public Probe {
  public:
    using Probe::Probe;
};

class ListenerListTest : public platform::testing::WorldTest {
  protected:
    // One object for each probe, so a test can destroy or deactivate one without touching the
    // others.
    Probe& Make(const std::string& name) {
        return world.CreateObject(name).AddComponent<Probe>(journal, name);
    }

    Journal journal;
};

TEST_F(ListenerListTest, InvokeCallsEveryListenerInTheOrderAdded) {
    ListenerList<int> list;
    Probe& a = Make("a");
    Probe& b = Make("b");
    // b is added before a although it was made later, so creation order cannot pass for adding
    // order.
    list.AddListener(&b, &Probe::Value);
    list.AddListener(&a, &Probe::Value);
    // The plus turns the lambda into a plain function pointer, and the first argument of
    // AddListener comes back as the function's first parameter.
    list.AddListener(
        &journal, +[](Journal* j, int v) { j->push_back(fmt::format("plain={}", v)); });
    list.AddListener(&b, &Probe::Value);  // the same pair twice is called twice

    list.Invoke(7);
    EXPECT_EQ(journal, (Journal{"b.=7", "a.=7", "plain=7", "b.=7"}));
    EXPECT_EQ(list.listenerCount(), 4u);
}

TEST_F(ListenerListTest, InvokeOnAnEmptyListDoesNothing) {
    ListenerList<> list;
    list.Invoke();
    EXPECT_TRUE(list.empty());

    Probe& a = Make("a");
    list.AddListener(&a, &Probe::A);
    list.RemoveListener(&a, &Probe::A);
    list.Invoke();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(list.empty());
}

// Adds follow `adds` ("a.A" = probe a, method A), then `removes` are removed, then one Invoke.
TEST_F(ListenerListTest, RemoveTakesOutTheMostRecentEqualPairOrNothing) {
    struct Case {
        std::vector<std::string> adds;
        std::vector<std::string> removes;
        Journal expected;
    };
    // The first case shows which duplicate goes: taking the later a.A leaves a.A, b.A, a.B, while
    // taking the first would leave b.A, a.A, a.B.
    const std::vector<Case> cases = {
        {{"a.A", "b.A", "a.A", "a.B"}, {"a.A"}, {"a.A", "b.A", "a.B"}},
        {{"a.A", "b.A", "a.A", "a.B"}, {"a.A", "a.A"}, {"b.A", "a.B"}},
        {{"a.A", "a.B", "a.A"}, {"a.B"}, {"a.A", "a.A"}},
        {{"a.A", "b.A"}, {"c.A"}, {"a.A", "b.A"}},  // a pair never added
        {{"a.A", "b.A"}, {"a.B"}, {"a.A", "b.A"}},  // right instance, other method
        {{"a.A", "b.A"}, {"a.A", "a.A"}, {"b.A"}},  // the second removal finds nothing
        {{}, {"a.A"}, {}},                          // an empty list
    };
    Probe* probes[] = {&Make("a"), &Make("b"), &Make("c")};
    // In "b.A" the character at 0 picks probe 1 and the one at 2 picks the method; anything but A
    // there means B.
    auto parse = [&](const std::string& text) {
        Probe* p = probes[text[0] - 'a'];
        return std::pair{p, text[2] == 'A' ? &Probe::A : &Probe::B};
    };
    for (const Case& c : cases) {
        ListenerList<> list;
        for (const auto& text : c.adds) {
            auto [p, m] = parse(text);
            list.AddListener(p, m);
        }
        for (const auto& text : c.removes) {
            auto [p, m] = parse(text);
            list.RemoveListener(p, m);
        }
        // All cases write to the same journal, so it has to start empty for each.
        journal.clear();
        list.Invoke();
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(list.listenerCount(), c.expected.size());
    }
}

TEST_F(ListenerListTest, PlainFunctionsAreMatchedByContextAndFunction) {
    ListenerList<> list;
    Journal other;
    auto note = +[](Journal* j) { j->push_back("note"); };
    auto mark = +[](Journal* j) { j->push_back("mark"); };
    list.AddListener(&journal, note);
    list.AddListener(&journal, mark);
    list.AddListener(&other, note);
    // Both halves must match: this leaves mark on the same context and note on the other one.
    list.RemoveListener(&journal, note);
    list.RemoveListener(&other, mark);  // not there
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"mark"}));
    EXPECT_EQ(other, (Journal{"note"}));
}

TEST_F(ListenerListTest, AMethodOfABaseClassIsAddedAndRemovedAsTheSamePair) {
    ListenerList<> list;
    auto& d = world.CreateObject("d").AddComponent<DerivedProbe>(journal, "d");
    list.AddListener(&d, &Probe::A);
    list.Invoke();
    list.RemoveListener(&d, &Probe::A);
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"d.A"}));
}

TEST_F(ListenerListTest, ReferencePayloadsReachTheListenerUncopied) {
    ListenerList<int&> list;
    list.AddListener(
        &journal, +[](Journal*, int& v) { v += 5; });
    int value = 1;
    list.Invoke(value);
    EXPECT_EQ(value, 6);
}

TEST_F(ListenerListTest, ADisabledOrInactiveComponentIsNotCalled) {
    ListenerList<> list;
    Probe& a = Make("a");
    Probe& b = Make("b");
    list.AddListener(&a, &Probe::A);
    list.AddListener(&b, &Probe::A);

    a.SetEnabled(false);
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"b.A"}));

    a.SetEnabled(true);
    // This time the component stays enabled and its object is switched off, which must have the
    // same effect.
    b.object().SetActive(false);
    journal.clear();
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"a.A"}));
    EXPECT_EQ(list.listenerCount(), 2u);  // skipped, still registered

    // Coming back needs no new AddListener, and the old order holds.
    b.object().SetActive(true);
    journal.clear();
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"a.A", "b.A"}));
}

TEST_F(ListenerListTest, ADestroyedComponentIsNeverCalledAndItsEntryIsDropped) {
    ListenerList<> list;
    Probe& a = Make("a");
    Probe& b = Make("b");
    Probe& c = Make("c");
    list.AddListener(&a, &Probe::A);
    list.AddListener(&b, &Probe::A);
    list.AddListener(&c, &Probe::A);

    // Both stay in memory until the end of the frame.
    b.object().Destroy();
    // One goes with its object, the other as a component alone; the list has to notice both.
    world.DestroyComponent(c);
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"a.A"}));
    EXPECT_EQ(list.listenerCount(), 1u);

    Step();  // now their memory is gone; the sanitizer would catch any touch of it
    journal.clear();
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"a.A"}));
}

TEST_F(ListenerListTest, ListenersRemovedDuringAnInvokeAreNotCalledLaterInIt) {
    ListenerList<> list;
    Probe& a = Make("a");
    Probe& b = Make("b");
    Probe& c = Make("c");
    a.hook = [&] {
        list.RemoveListener(&c, &Probe::A);       // later in this invocation: skipped
        list.RemoveListener(&a, &Probe::Hooked);  // itself: fine
    };
    list.AddListener(&a, &Probe::Hooked);
    list.AddListener(&b, &Probe::A);
    list.AddListener(&c, &Probe::A);
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"a.H", "b.A"}));
    EXPECT_EQ(list.listenerCount(), 1u);

    journal.clear();
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"b.A"}));
}

TEST_F(ListenerListTest, RemovingAnEarlierListenerDuringAnInvokeShiftsNothing) {
    ListenerList<> list;
    Probe& a = Make("a");
    Probe& b = Make("b");
    Probe& c = Make("c");
    // a's entry sits before the running one. If the later entries moved up one place, c.A would go
    // from position 2 to 1, and a walk going on at 2 would miss it.
    b.hook = [&] { list.RemoveListener(&a, &Probe::A); };
    list.AddListener(&a, &Probe::A);
    list.AddListener(&b, &Probe::Hooked);
    list.AddListener(&c, &Probe::A);
    list.AddListener(&c, &Probe::B);
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"a.A", "b.H", "c.A", "c.B"}));
    journal.clear();
    b.hook = nullptr;
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"b.H", "c.A", "c.B"}));
}

TEST_F(ListenerListTest, ListenersAddedDuringAnInvokeAreCalledFromTheNextOne) {
    ListenerList<> list;
    Probe& a = Make("a");
    Probe& b = Make("b");
    // Counts over both calls of the hook, so the second Invoke adds nothing more and makes 1 + 20
    // = 21 calls.
    int adds = 0;
    a.hook = [&] {
        // Enough adds to make the vector reallocate under the running invocation.
        for (int i = 0; i < 20 && adds < 20; ++i, ++adds)
            list.AddListener(&b, &Probe::A);
    };
    list.AddListener(&a, &Probe::Hooked);
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"a.H"}));

    journal.clear();
    list.Invoke();
    EXPECT_EQ(journal.size(), 21u);
    EXPECT_EQ(journal.front(), "a.H");
    EXPECT_EQ(journal.back(), "b.A");
}

TEST_F(ListenerListTest, ANestedInvokeSeesChangesMadeBeforeIt) {
    ListenerList<> list;
    Probe& a = Make("a");
    Probe& b = Make("b");
    Probe& c = Make("c");
    // Stops the hook from starting a further Invoke when the nested one calls it.
    bool nested = false;
    a.hook = [&] {
        if (nested) return;
        nested = true;
        list.AddListener(&c, &Probe::A);
        list.RemoveListener(&b, &Probe::A);
        list.Invoke();  // a.H, c.A
    };
    list.AddListener(&a, &Probe::Hooked);
    list.AddListener(&b, &Probe::A);
    list.Invoke();
    // After the nested call the outer one goes on: b has been removed, and c came after the outer
    // call began, so it adds nothing.
    EXPECT_EQ(journal, (Journal{"a.H", "a.H", "c.A"}));
    EXPECT_EQ(list.listenerCount(), 2u);
}

TEST_F(ListenerListTest, RemoveAllDuringAnInvokeStopsTheRest) {
    ListenerList<> list;
    Probe& a = Make("a");
    Probe& b = Make("b");
    // a finishes its running call though its own entry is gone.
    a.hook = [&] { list.RemoveAllListeners(); };
    list.AddListener(&a, &Probe::Hooked);
    list.AddListener(&b, &Probe::A);
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"a.H"}));
    EXPECT_TRUE(list.empty());
}

TEST_F(ListenerListTest, ADestroyDuringAnInvokeStopsTheCallToThatComponent) {
    ListenerList<> list;
    Probe& a = Make("a");
    Probe& b = Make("b");
    // b stays in memory until the end of the frame, so it is the list that has to leave it out.
    a.hook = [&] { b.object().Destroy(); };
    list.AddListener(&a, &Probe::Hooked);
    list.AddListener(&b, &Probe::A);
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"a.H"}));
}

}  // namespace
