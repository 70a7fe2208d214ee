/*
 * Checks the calls that components receive when a trigger overlaps another collider: enter on the
 * first tick that finds the pair, then stay on each tick while it lasts. The end of an overlap
 * makes no call, so tests recognise it by the missing stay or by a second enter. TriggerRecorder
 * components note the calls as text, and the tests compare these lists after a fixed number of
 * ticks. Later tests cover who receives a call, and what happens when a callback destroys or
 * disables the colliders involved.
 */
#include "platform/physics/TriggerTracker.h"

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace platform {
namespace {

using testing::PhysicsTest;
using testing::TriggerRecorder;

class TriggerTrackerTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Without gravity the boxes stay where they are put, so an overlap begins or ends only
        // when a test causes it.
        physics.SetGravity({0.0f, 0.0f});
    }
    TriggerRecorder& RecorderOf(Object& o) { return *o.GetComponent<TriggerRecorder>(); }
};

TEST_F(TriggerTrackerTest, EnterOnceThenStayOnEveryTick) {
    Object& area = MakeTriggerArea("area", {0.0f, 0.0f});
    Object& fighter = MakeBox("fighter", {1.0f, 0.0f});
    auto& fighterLog = fighter.AddComponent<TriggerRecorder>();

    Ticks(1);
    EXPECT_EQ(RecorderOf(area).events, (std::vector<std::string>{"enter:fighter"}));
    // Both sides are told, each with the name of the other's object.
    EXPECT_EQ(fighterLog.events, (std::vector<std::string>{"enter:area"}));

    Ticks(3);
    EXPECT_EQ(RecorderOf(area).Count("enter:fighter"), 1);
    // Four ticks give one enter and three stays: the tick that reports enter does not report stay
    // as well.
    EXPECT_EQ(RecorderOf(area).Count("stay:fighter"), 3);
    EXPECT_EQ(fighterLog.Count("stay:area"), 3);
}

TEST_F(TriggerTrackerTest, MovingInIsReportedOnTheTickAfterTheShapesMeet) {
    Object& area = MakeTriggerArea("area", {0.0f, 0.0f});
    Object& fighter = MakeBox("fighter", {-10.5f, 0.0f});
    fighter.GetComponent<Body>()->SetVelocity({50.0f, 0.0f});  // 1 unit per tick

    Ticks(7);  // right edge at -2.5 after this tick: overlapping from here
    // The box starts with its right edge at -9.5 and passes the circle's edge at -3 during the
    // seventh tick. That tick reports nothing, because overlaps are taken from the positions
    // before the bodies move; the eighth reports the enter.
    EXPECT_TRUE(RecorderOf(area).events.empty());
    Ticks(1);
    EXPECT_EQ(RecorderOf(area).events, (std::vector<std::string>{"enter:fighter"}));
    Ticks(1);
    EXPECT_EQ(RecorderOf(area).events, (std::vector<std::string>{"enter:fighter", "stay:fighter"}));
}

TEST_F(TriggerTrackerTest, TriggerSwitchedOnWhileOverlappingEnters) {
    Object& fighter = MakeBox("fighter", {0.0f, 0.0f});
    Object& area = MakeTriggerArea("area", {0.0f, 0.0f});
    auto& circle = *area.GetComponent<CircleCollider>();
    circle.SetEnabled(false);
    Ticks(2);
    EXPECT_TRUE(RecorderOf(area).events.empty());

    circle.SetEnabled(true);
    // Neither object moves, so the enter has to come from switching on alone.
    Ticks(1);
    EXPECT_EQ(RecorderOf(area).events, (std::vector<std::string>{"enter:fighter"}));
    (void)fighter;
}

TEST_F(TriggerTrackerTest, SwitchingOffEndsTheOverlapSilentlyAndBackOnEntersAgain) {
    struct Case {
        const char* name;
        std::function<void(Object& area, bool on)> toggle;
    };
    // Both ways of switching off must behave alike, so the same steps run for each.
    const std::vector<Case> cases = {
        {"collider enabled flag",
         [](Object& a, bool on) { a.GetComponent<CircleCollider>()->SetEnabled(on); }},
        {"object active flag", [](Object& a, bool on) { a.SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& area = MakeTriggerArea("area", {0.0f, 0.0f});
        Object& fighter = MakeBox("fighter", {0.0f, 0.0f});
        auto& fighterLog = fighter.AddComponent<TriggerRecorder>();
        Ticks(2);
        ASSERT_EQ(fighterLog.events, (std::vector<std::string>{"enter:area", "stay:area"}));

        c.toggle(area, false);
        Ticks(3);
        EXPECT_EQ(fighterLog.events.size(), 2u);  // nothing while it is off, no leaving call

        // Off and on again between two ticks still ends the old overlap.
        c.toggle(area, true);
        Ticks(1);
        EXPECT_EQ(fighterLog.events.back(), "enter:area");
        // No tick runs between these two calls, so comparing the state from tick to tick would not
        // notice the gap; the overlap must be ended by the switch itself.
        c.toggle(area, false);
        c.toggle(area, true);
        Ticks(1);
        EXPECT_EQ(fighterLog.events.back(), "enter:area");
        // One enter from the start, one after the long pause and one after the quick off and on.
        EXPECT_EQ(fighterLog.Count("enter:area"), 3);

        area.Destroy();
        fighter.Destroy();
        // Lets the destruction take effect; otherwise the old area would overlap the next case's
        // fighter at the same spot.
        Step();
    }
}

TEST_F(TriggerTrackerTest, UnsimulatedBodyEndsItsOverlaps) {
    Object& area = MakeTriggerArea("area", {0.0f, 0.0f});
    Object& fighter = MakeBox("fighter", {0.0f, 0.0f});
    Ticks(1);
    fighter.GetComponent<Body>()->SetSimulated(false);
    Ticks(2);
    // Two more ticks bring no stay while the body is out of the simulation.
    EXPECT_EQ(RecorderOf(area).events, (std::vector<std::string>{"enter:fighter"}));
    fighter.GetComponent<Body>()->SetSimulated(true);
    Ticks(1);
    // The body returns to the same place, but this counts as a new overlap, so enter comes again
    // instead of stay.
    EXPECT_EQ(RecorderOf(area).events.back(), "enter:fighter");
}

TEST_F(TriggerTrackerTest, HitAreaReportsToItsObjectAndToItsBodysOwnerOnce) {
    Object& fighter = MakeBox("fighter", {0.0f, 0.0f});
    auto& ownerLog = fighter.AddComponent<TriggerRecorder>();
    Object& hit = fighter.CreateChild("slash");
    hit.transform.localPosition = {20.0f, 0.0f};
    auto& hitLog = hit.AddComponent<TriggerRecorder>();
    auto& blade = hit.AddComponent<BoxCollider>();
    blade.isTrigger = true;
    // The blade covers x 18 to 22 and the target 20 to 22, while the fighter's own box ends at 1.
    // The calls can therefore come only from the blade.
    blade.size = {4.0f, 2.0f};
    blade.Refresh();

    Object& target = MakeBox("target", {21.0f, 0.0f});
    target.GetComponent<Body>()->SetKinematic(true);
    auto& targetLog = target.AddComponent<TriggerRecorder>();

    Ticks(1);
    EXPECT_EQ(hit.GetComponent<BoxCollider>()->attachedBody(), fighter.GetComponent<Body>());
    EXPECT_EQ(hitLog.events, (std::vector<std::string>{"enter:target"}));
    // The blade is attached to the fighter's body, so the fighter hears of the hit as well as the
    // child object that carries the collider.
    EXPECT_EQ(ownerLog.events, (std::vector<std::string>{"enter:target"}));
    // The target's collider sits on the target's own body object: one call, not two.
    EXPECT_EQ(targetLog.events, (std::vector<std::string>{"enter:slash"}));
}

TEST_F(TriggerTrackerTest, TwoTriggersOverlapEachOther) {
    Object& a = MakeTriggerArea("parry", {0.0f, 0.0f});
    Object& fighter = MakeBox("fighter", {50.0f, 0.0f});
    Object& hit = fighter.CreateChild("hit");
    // 50 - 49 puts the hit area at x = 1, inside the parry circle of radius 3, while the fighter's
    // solid box stays far away.
    hit.transform.localPosition = {-49.0f, 0.0f};
    auto& hitLog = hit.AddComponent<TriggerRecorder>();
    auto& blade = hit.AddComponent<CircleCollider>();
    blade.isTrigger = true;
    blade.Refresh();

    Ticks(1);
    // Being a trigger on both sides does not cancel the report: each gets its own enter.
    EXPECT_EQ(RecorderOf(a).events, (std::vector<std::string>{"enter:hit"}));
    EXPECT_EQ(hitLog.events, (std::vector<std::string>{"enter:parry"}));
}

TEST_F(TriggerTrackerTest, KinematicBodyMeetsStaticTriggers) {
    // Box2D itself makes no contact here; the tracker finds it.
    Object& outside = MakeTriggerArea("Outside", {0.0f, 0.0f});
    Object& frozen = MakeBox("frozen", {1.0f, 0.0f});
    frozen.GetComponent<Body>()->SetKinematic(true);
    auto& frozenLog = frozen.AddComponent<TriggerRecorder>();

    Ticks(2);
    EXPECT_EQ(RecorderOf(outside).events, (std::vector<std::string>{"enter:frozen", "stay:frozen"}));
    EXPECT_EQ(frozenLog.events, (std::vector<std::string>{"enter:Outside", "stay:Outside"}));

    frozen.GetComponent<Body>()->Teleport({20.0f, 0.0f});
    Ticks(2);
    // Teleport takes the body out before the next tick looks for overlaps, so there is no final
    // stay and the count remains 2.
    EXPECT_EQ(frozenLog.events.size(), 2u);
}

TEST_F(TriggerTrackerTest, TurningAroundKeepsTheOverlapGoing) {
    Object& area = MakeTriggerArea("area", {0.0f, 0.0f}, 30.0f);
    Object& fighter = MakeBox("fighter", {0.0f, 0.0f});
    Ticks(1);
    // The flip makes the collider rebuild its shape. That must not look like leaving and coming
    // back, so the list below has stays and no second enter.
    fighter.transform.localScale.x = -1.0f;
    Ticks(2);
    EXPECT_EQ(RecorderOf(area).events,
              (std::vector<std::string>{"enter:fighter", "stay:fighter", "stay:fighter"}));
}

TEST_F(TriggerTrackerTest, LayersThatDoNotCollideDoNotTrigger) {
    Object& area = MakeTriggerArea("area", {0.0f, 0.0f});
    MakeBox("fighter", {0.0f, 0.0f}, 5);
    physics.SetLayerCollision(0, 5, false);
    // The layer matrix filters triggers as well as solid contacts; the two overlap from the start
    // and still nothing is reported.
    Ticks(2);
    EXPECT_TRUE(RecorderOf(area).events.empty());
    physics.SetLayerCollision(0, 5, true);
    // The pair begins as soon as its layers may collide again, without any movement.
    Ticks(1);
    EXPECT_EQ(RecorderOf(area).events, (std::vector<std::string>{"enter:fighter"}));
}

TEST_F(TriggerTrackerTest, DisabledAndInactiveReceiversAreSkipped) {
    Object& area = MakeTriggerArea("area", {0.0f, 0.0f});
    RecorderOf(area).SetEnabled(false);
    // The area now has two recorders; the first is disabled, and that must not keep the second
    // from being called.
    auto& second = area.AddComponent<TriggerRecorder>();
    MakeBox("fighter", {0.0f, 0.0f});
    Ticks(1);
    EXPECT_TRUE(RecorderOf(area).events.empty());
    EXPECT_EQ(second.events, (std::vector<std::string>{"enter:fighter"}));
}

TEST_F(TriggerTrackerTest, CallbacksMayDestroyWhatTheyTouch) {
    Object& area = MakeTriggerArea("area", {0.0f, 0.0f});
    Object& a = MakeBox("a", {0.0f, 0.0f});
    Object& b = MakeBox("b", {0.0f, 1.5f});
    std::vector<std::string> journal;
    // The recorders on a and b go away with their objects, so the calls are also written to a list
    // that outlives them.
    a.AddComponent<TriggerRecorder>().journal = &journal;
    b.AddComponent<TriggerRecorder>().journal = &journal;
    RecorderOf(area).journal = &journal;
    // The area's first callback destroys both fighters; nothing more is delivered for them.
    RecorderOf(area).onEnter = [&](Collider&) {
        // Both fighters overlap the area, so calls for b and for a's own recorder are still due at
        // this moment and have to be dropped.
        a.Destroy();
        b.Destroy();
    };
    Ticks(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"area:enter:a"}));
    Ticks(2);
    EXPECT_EQ(journal.size(), 1u);
    // The tracker must forget the destroyed pairs too, not merely stop reporting them.
    EXPECT_EQ(physics.triggerOverlapCount(), 0u);
}

TEST_F(TriggerTrackerTest, CallbackSwitchingOffTheOtherStopsItsDelivery) {
    Object& area = MakeTriggerArea("area", {0.0f, 0.0f});
    Object& fighter = MakeBox("fighter", {0.0f, 0.0f});
    auto& fighterLog = fighter.AddComponent<TriggerRecorder>();
    auto& second = area.AddComponent<TriggerRecorder>();
    // Runs as the first of three receivers: the area's second recorder and the fighter's recorder
    // are still waiting for the same enter.
    RecorderOf(area).onEnter = [&](Collider& other) { other.SetEnabled(false); };
    Ticks(1);
    EXPECT_EQ(RecorderOf(area).events.size(), 1u);
    // The pair is checked again before each receiver, so switching off the collider also stops
    // calls to components on the area itself.
    EXPECT_TRUE(second.events.empty());
    EXPECT_TRUE(fighterLog.events.empty());
    // Switched on again, the fighter's box starts a new overlap.
    RecorderOf(area).onEnter = nullptr;
    // The callback was cleared first, or it would switch the box off again before the fighter's
    // recorder got its enter.
    fighter.GetComponent<BoxCollider>()->SetEnabled(true);
    Ticks(1);
    EXPECT_EQ(fighterLog.events, (std::vector<std::string>{"enter:area"}));
}

}  // namespace
}  // namespace platform
