/*
 * Pins down when the world calls component callbacks, and what happens when a callback enables,
 * disables, creates or destroys something in the middle of a pass. Recorder components write into
 * one shared journal, which the fixture points at its own log; Take empties that log, so each
 * comparison covers only what happened since the last one. Step runs frames, and the hooks on a
 * Recorder let a test act from inside a callback. Further tests cover lookups, transforms, scene
 * loading, references and the sizes of the tick lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::WorldTest;

// Set only while a LifecycleTest runs. The log it points at dies before the base fixture does, so
// TearDown clears it and Note drops whatever comes later.
std::vector<std::string>* journal = nullptr;

// Writes every callback it receives into the journal as "name:Callback".
class Recorder : public Component {
  public:
    explicit Recorder(std::string n) : label(std::move(n)) {}
    std::string label;
    std::function<void(Recorder&)> onCreate, onFrame, onFirstFrame;

  protected:
    // Called before the hook in the callbacks that have one, so a component's own entry stands
    // ahead of the entries its hook causes, as in "a:Frame", "b:Disable".
    void Note(const char* what) {
        if (journal != nullptr) journal->push_back(label + ":" + what);
    }
    void OnCreate() override {
        Note("Create");
        if (onCreate) onCreate(*this);
    }
    void OnEnable() override { Note("Enable"); }
    void OnFirstFrame() override {
        Note("FirstFrame");
        if (onFirstFrame) onFirstFrame(*this);
    }
    void OnFrame() override {
        Note("Frame");
        if (onFrame) onFrame(*this);
    }
    void OnLateFrame() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

class LifecycleTest : public WorldTest {
  protected:
    std::vector<std::string> log_;
    void SetUp() override { journal = &log_; }
    void TearDown() override { journal = nullptr; }
    // Hands over the entries and leaves the log empty. Tests also call it just to discard set-up
    // noise.
    std::vector<std::string> Take() { return std::exchange(log_, {}); }
    using V = std::vector<std::string>;
};

TEST_F(LifecycleTest, OrderOverTheFirstFramesAndDestruction) {
    Object& o = world.CreateObject("a");
    o.AddComponent<Recorder>("a");
    // On an active object, create and enable run inside AddComponent, before any frame.
    EXPECT_EQ(Take(), (V{"a:Create", "a:Enable"}));
    Step();
    EXPECT_EQ(Take(), (V{"a:FirstFrame", "a:Frame", "a:Late"}));
    Step();
    EXPECT_EQ(Take(), (V{"a:Frame", "a:Late"}));
    o.Destroy();
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    EXPECT_TRUE(o.IsDestroyed());
    Step();
    // The object was already marked when this frame began, so it gets no frame or late tick, only
    // its end.
    EXPECT_EQ(Take(), (V{"a:Disable", "a:Destroy"}));
    EXPECT_EQ(world.FindByName("a"), nullptr);
}

TEST_F(LifecycleTest, ParentActivatedOverInactiveChildLeavesTheChildAlone) {
    Object& parent = world.CreateObject("p");
    Object& child = parent.CreateChild("c");
    // Both objects are switched off before the recorders are attached, which puts OnCreate off
    // until each object first becomes active.
    child.SetActive(false);
    parent.SetActive(false);
    parent.AddComponent<Recorder>("p");
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(Take().empty()) << "nothing is created on an inactive object";
    parent.SetActive(true);
    EXPECT_EQ(Take(), (V{"p:Create", "p:Enable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    child.SetActive(true);
    EXPECT_EQ(Take(), (V{"c:Create", "c:Enable"}));
    parent.SetActive(false);
    // Switching the parent off disables the child's components too, but the child's own flag stays
    // set. That is why activeSelf and activeInHierarchy differ below.
    EXPECT_EQ(Take(), (V{"p:Disable", "c:Disable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
}

TEST_F(LifecycleTest, DisabledComponentGetsNoTicksAndItsFirstFrameWaits) {
    Object& o = world.CreateObject("a");
    auto& r = o.AddComponent<Recorder>("a");
    r.SetEnabled(false);
    // Discards the entries from attaching and disabling, so only the idle frames are looked at.
    Take();
    Step(2);
    EXPECT_TRUE(Take().empty());
    r.SetEnabled(true);
    EXPECT_EQ(Take(), (V{"a:Enable"}));
    Step();
    EXPECT_EQ(Take(), (V{"a:FirstFrame", "a:Frame", "a:Late"}));
}

TEST_F(LifecycleTest, ChangesMadeInsideCallbacks) {
    Object& a = world.CreateObject("a");
    Object& b = world.CreateObject("b");
    auto& ra = a.AddComponent<Recorder>("a");
    b.AddComponent<Recorder>("b");
    Step();
    Take();
    // a deactivates b, destroys itself and adds a new component, all during its frame tick.
    ra.onFrame = [&](Recorder& self) {
        // SetActive runs OnDisable at once, whereas Destroy on the next line only marks a, whose
        // disable and destroy come after the late pass.
        b.SetActive(false);
        self.object().Destroy();
        world.CreateObject("n").AddComponent<Recorder>("n");
        // Clearing the hook destroys the lambda that is running, so this has to be its last
        // statement. The other one-shot hooks in these tests follow the same rule.
        self.onFrame = nullptr;
    };
    Step();
    EXPECT_EQ(Take(), (V{"a:Frame", "b:Disable", "n:Create", "n:Enable", "a:Disable", "a:Destroy"}))
        << "b gets no tick once inactive, a gets no late tick once destroyed, n starts next frame";
    Step();
    EXPECT_EQ(Take(), (V{"n:FirstFrame", "n:Frame", "n:Late"}));
}

TEST_F(LifecycleTest, DestroyDuringCreateSkipsTheFirstFrame) {
    Object& o = world.CreateObject("a");
    auto& r = o.AddComponent<Recorder>("a");
    (void)r;
    Take();
    Object& dup = world.CreateObject("dup");
    auto& rd = dup.AddComponent<Recorder>("dup");
    // The object goes after its create but before any frame. It must skip the first frame and
    // still get exactly one OnDestroy. Entries are counted because "a" writes to the same journal
    // in this Step.
    rd.object().Destroy();
    Step();
    const V got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "dup:FirstFrame"), 0);
    EXPECT_EQ(std::count(got.begin(), got.end(), "dup:Destroy"), 1);
}

TEST_F(LifecycleTest, BuildScopeWiresBeforeCreate) {
    std::string seen;
    // Instantiate holds OnCreate back until the builder returns. Only so can the hook, set after
    // AddComponent, and the child, made after that, both be in place when it runs. With
    // CreateObject the hook would be set too late.
    Object& o = world.Instantiate([&](Object& obj) {
        auto& r = obj.AddComponent<Recorder>("r");
        r.onCreate = [&](Recorder& self) { seen = self.object().FindChild("hit") ? "wired" : "unwired"; };
        obj.CreateChild("hit");
    });
    EXPECT_EQ(seen, "wired");
    EXPECT_EQ(o.name, "object");
}

TEST_F(LifecycleTest, LookupsAndTags) {
    Object& root = world.CreateObject("root");
    Object& mid = root.CreateChild("mid");
    Object& leaf = mid.CreateChild("leaf");
    Object& off = root.CreateChild("off");
    root.AddComponent<Recorder>("root");
    leaf.AddComponent<Recorder>("leaf");
    off.AddComponent<Recorder>("off");
    off.SetActive(false);
    leaf.tag = "Player";

    // The search starts at the object itself: leaf finds its own recorder, while mid has none and
    // goes up to root.
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>()->label, "leaf");
    EXPECT_EQ(mid.GetComponentInParent<Recorder>()->label, "root");
    // Counts root's own recorder and leaf's. Passing true adds the one on the inactive "off".
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 2u);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 3u);
    EXPECT_EQ(world.FindWithTag("Player"), &leaf);
    EXPECT_EQ(root.FindChild("mid/leaf"), &leaf);
    EXPECT_EQ(root.FindChild("mid/nope"), nullptr);
    // Leaf's own flag is untouched; it drops out of the tag lookup because a parent is inactive.
    mid.SetActive(false);
    EXPECT_EQ(world.FindWithTag("Player"), nullptr) << "inactive objects are not found by tag";
}

TEST_F(LifecycleTest, TransformsComposeAndMirror) {
    Object& parent = world.CreateObject("p");
    Object& child = parent.CreateChild("c");
    parent.transform.localPosition = {10, 5};
    parent.transform.localScale = {-2, 1};
    child.transform.localPosition = {3, 1};
    // The parent's scale applies before its position: x = 10 + (-2 * 3) = 4 and y = 5 + 1 * 1 = 6.
    // The negative x scale also turns the child's facing.
    EXPECT_FLOAT_EQ(child.transform.position().x, 4.0f);
    EXPECT_FLOAT_EQ(child.transform.position().y, 6.0f);
    EXPECT_EQ(child.transform.FacingSign(), -1.0f);
    child.transform.SetPosition({0, 0});
    EXPECT_NEAR(child.transform.position().x, 0.0f, 1e-5);
    // SetPosition works back through the parent: (0 - 10) / -2 = 5.
    EXPECT_NEAR(child.transform.localPosition.x, 5.0f, 1e-5);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveASingleLoad) {
    // The registered scene builds nothing, so whatever is found afterwards was there before the
    // load.
    SceneRegistry::Register("lifecycle-empty", [](Scene&) {});
    Object& keep = world.CreateObject("keep");
    keep.MarkPersistent();
    world.CreateObject("lose");
    world.LoadScene("lifecycle-empty", LoadSceneMode::Single);
    Step();
    EXPECT_NE(world.FindByName("keep"), nullptr);
    EXPECT_EQ(world.FindByName("lose"), nullptr);
    EXPECT_TRUE(keep.scene()->persistent());
}

TEST_F(LifecycleTest, RefForgetsADestroyedTarget) {
    Object& o = world.CreateObject("a");
    Ref<Recorder> ref = &o.AddComponent<Recorder>("a");
    EXPECT_TRUE(ref);
    o.Destroy();
    // The reference reads as empty from the moment of Destroy, although the component's end only
    // comes with the Step below.
    EXPECT_FALSE(ref) << "a destroyed component reads as gone at once";
    Step();
    EXPECT_EQ(ref.Get(), nullptr);
}

// Each pass of the frame sees enable, disable and destroy as if every component stood in one row in
// attach order and was skipped while off: a change behind the running component counts in this
// pass, one before it from the next.
TEST_F(LifecycleTest, EnableAndDisableDuringAPassCountFromTheRunningComponentOn) {
    // The order of these three lines is the order in every pass, and all the expectations below
    // depend on it.
    auto& a = world.CreateObject("a").AddComponent<Recorder>("a");
    auto& b = world.CreateObject("b").AddComponent<Recorder>("b");
    auto& c = world.CreateObject("c").AddComponent<Recorder>("c");
    Step();
    Take();

    a.onFrame = [&](Recorder& self) {
        // b stands behind a, so it loses its tick in the pass that is running now.
        b.SetEnabled(false);
        self.onFrame = nullptr;
    };
    Step();
    EXPECT_EQ(Take(), (V{"a:Frame", "b:Disable", "c:Frame", "a:Late", "c:Late"}));

    c.onFrame = [&](Recorder& self) {
        b.SetEnabled(true);
        self.onFrame = nullptr;
    };
    Step();
    EXPECT_EQ(Take(), (V{"a:Frame", "c:Frame", "b:Enable", "a:Late", "b:Late", "c:Late"}))
        << "b stands before c: its frame tick comes next frame, its late tick in this one";

    a.onFrame = [&](Recorder& self) {
        // Off and on again ahead of the running component costs b nothing: it still ticks once in
        // this pass, and its first frame is not repeated.
        b.SetEnabled(false);
        b.SetEnabled(true);
        self.onFrame = nullptr;
    };
    Step();
    EXPECT_EQ(Take(),
              (V{"a:Frame", "b:Disable", "b:Enable", "b:Frame", "c:Frame", "a:Late", "b:Late", "c:Late"}));
    Step();
    EXPECT_EQ(Take(), (V{"a:Frame", "b:Frame", "c:Frame", "a:Late", "b:Late", "c:Late"}));
}

TEST_F(LifecycleTest, DestroyedDuringAPassGetNoMoreTicksAndEndAtTheFrameEnd) {
    auto& a = world.CreateObject("a").AddComponent<Recorder>("a");
    auto& b = world.CreateObject("b").AddComponent<Recorder>("b");
    auto& c = world.CreateObject("c").AddComponent<Recorder>("c");
    Step();
    Take();
    // b destroys the object behind it and the component before it.
    b.onFrame = [&](Recorder& self) {
        c.object().Destroy();
        // Removes only the component; its object stays. a has already had its frame tick, so what
        // it loses is the late tick.
        world.DestroyComponent(a);
        self.onFrame = nullptr;
    };
    Step();
    // The ends come in the order a, c, although c was destroyed first.
    EXPECT_EQ(Take(),
              (V{"a:Frame", "b:Frame", "b:Late", "a:Disable", "a:Destroy", "c:Disable", "c:Destroy"}));
    Step();
    EXPECT_EQ(Take(), (V{"b:Frame", "b:Late"}));
    EXPECT_EQ(world.tickCounts().frame, 1u);
    EXPECT_EQ(world.tickCounts().late, 1u);
}

TEST_F(LifecycleTest, AComponentEnabledLateHasItsFirstFrameBeforeItsFirstTick) {
    auto& a = world.CreateObject("a").AddComponent<Recorder>("a");
    auto& late = world.CreateObject("late").AddComponent<Recorder>("late");
    late.SetEnabled(false);
    Object& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>("hidden");
    Step(3);
    Take();
    EXPECT_EQ(world.tickCounts().firstFrame, 0u)
        << "what is not enabled does not wait in the first-frame list";

    // Enabled in a frame tick: its first frame comes with the next frame.
    a.onFrame = [&](Recorder& self) {
        // The first-frame pass of this frame is already over. Until late has had its first frame
        // it gets no other tick either, so its late tick is missing below as well.
        late.SetEnabled(true);
        self.onFrame = nullptr;
    };
    Step();
    EXPECT_EQ(Take(), (V{"a:Frame", "late:Enable", "a:Late"}));
    Step();
    EXPECT_EQ(Take(), (V{"late:FirstFrame", "a:Frame", "late:Frame", "a:Late", "late:Late"}));

    // Enabled by the first frame of a component before it: its first frame follows in the same pass.
    late.SetEnabled(false);
    auto& opener = world.CreateObject("opener").AddComponent<Recorder>("opener");
    auto& shy = world.CreateObject("shy").AddComponent<Recorder>("shy");
    shy.SetEnabled(false);
    // shy stands behind opener, so the running first-frame pass still reaches it, and both get
    // their frame and late ticks in the same frame.
    opener.onFirstFrame = [&](Recorder&) { shy.SetEnabled(true); };
    Take();
    Step();
    EXPECT_EQ(Take(), (V{"opener:FirstFrame", "shy:Enable", "shy:FirstFrame", "a:Frame", "opener:Frame",
                         "shy:Frame", "a:Late", "opener:Late", "shy:Late"}));
    hidden.SetActive(true);
    EXPECT_EQ(Take(), (V{"hidden:Create", "hidden:Enable"}));
    Step();
    // Only the front is compared, since the ticks of the other components follow it.
    EXPECT_EQ(Take().front(), "hidden:FirstFrame");
}

// Only a callback a component has costs a place on that pass's list; the rest leave after one call.
class FrameOnly : public Component {
  public:
    int frames = 0;

  protected:
    void OnFrame() override { ++frames; }
};

TEST_F(LifecycleTest, TickListsHoldOnlyEnabledComponentsWithThatCallback) {
    auto& ticker = world.CreateObject("ticker").AddComponent<FrameOnly>();
    auto& off = world.CreateObject("off").AddComponent<FrameOnly>();
    off.SetEnabled(false);
    Object& asleep = world.CreateObject("asleep");
    // Attached while the object is active and put to sleep before any frame, so its first frame is
    // still owed when it wakes.
    auto& sleeper = asleep.AddComponent<FrameOnly>();
    asleep.SetActive(false);
    Step(10);  // long enough for physics ticks
    const World::TickCounts counts = world.tickCounts();
    EXPECT_EQ(counts.frame, 1u);
    // A sum of zero means every one of these lists is empty, since the counts are unsigned in the
    // comparison and cannot cancel out.
    EXPECT_EQ(counts.physics + counts.late + counts.firstFrame, 0u);
    EXPECT_EQ(ticker.frames, 10);
    EXPECT_EQ(off.frames + sleeper.frames, 0);
    asleep.SetActive(true);
    Step();
    // One Step after waking is enough: the owed first frame and the first frame tick fall in the
    // same frame.
    EXPECT_EQ(world.tickCounts().frame, 2u);
    EXPECT_EQ(sleeper.frames, 1) << "back on the list, in its place, after its first frame";
}

}  // namespace
}  // namespace platform
