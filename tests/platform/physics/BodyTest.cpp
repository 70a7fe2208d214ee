/*
 * Runs bodies through fixed physics ticks and compares their velocity and position with values
 * worked out by hand. Settings go in through Body, Ticks advances the simulation, and the result
 * is read from the body or from the object's transform, which follows it. Cases that share a spot
 * destroy their box before the next one is made, and tests that need plain straight motion switch
 * gravity off first.
 */
#include "platform/physics/Body.h"

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace platform {
namespace {

using testing::kGravity;
using testing::PhysicsTest;

// Tick length in seconds used for the expected values; it has to equal the fixed step the
// simulation runs with. At 50 units per second a body covers 1 unit per tick.
constexpr float kTick = 0.02f;

class BodyTest : public PhysicsTest {
  protected:
    // The object must have a Body, as the pointer is dereferenced without a check.
    Body& BodyOf(Object& o) { return *o.GetComponent<Body>(); }
};

TEST_F(BodyTest, GravityAddsToTheVelocityEveryTick) {
    Object& box = MakeBox("box", {0.0f, 100.0f});
    Ticks(10);
    // Ten ticks of 0.02 s make 0.2 s, so the speed is 0.2 * kGravity. The sign is already in
    // kGravity.
    EXPECT_NEAR(BodyOf(box).velocity().y, 10 * kTick * kGravity, 1e-3f);
    EXPECT_LT(box.transform.position().y, 100.0f);
    EXPECT_EQ(box.transform.position(), BodyOf(box).position());
}

TEST_F(BodyTest, GravityScaleAndKinematicBodies) {
    struct Case {
        const char* name;
        float gravityScale;
        bool kinematic;
        float expectedVy;
    };
    // Half the gravity scale over 5 ticks equals 2.5 ticks at full gravity. The kinematic row
    // keeps scale 1 to show that such a body ignores gravity altogether.
    const Case cases[] = {
        {"normal", 1.0f, false, 5 * kTick * kGravity},
        {"half", 0.5f, false, 2.5f * kTick * kGravity},
        {"none", 0.0f, false, 0.0f},
        {"kinematic", 1.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& box = MakeBox(c.name, {0.0f, 100.0f});
        BodyOf(box).SetGravityScale(c.gravityScale);
        BodyOf(box).SetKinematic(c.kinematic);
        Ticks(5);
        EXPECT_NEAR(BodyOf(box).velocity().y, c.expectedVy, 1e-3f);
        // The next case puts its box at the same spot, so this one has to be gone by then or the
        // two would collide.
        box.Destroy();
        Step();
    }
}

TEST_F(BodyTest, SetVelocityXKeepsTheVertical) {
    struct Case {
        Vec2 before;
        float x;
    };
    const Case cases[] = {{{3.0f, 7.0f}, -5.0f}, {{0.0f, -40.0f}, 20.0f}, {{12.0f, 0.0f}, 0.0f}};
    Object& box = MakeBox("box", {0.0f, 100.0f});
    for (const Case& c : cases) {
        BodyOf(box).SetVelocity(c.before);
        BodyOf(box).SetVelocityX(c.x);
        EXPECT_EQ(BodyOf(box).velocity(), (Vec2{c.x, c.before.y}));
    }
    // The last case left the velocity at (0, 0), which is why x is expected to be 0.
    BodyOf(box).SetVelocityY(-3.0f);
    EXPECT_EQ(BodyOf(box).velocity(), (Vec2{0.0f, -3.0f}));
}

TEST_F(BodyTest, ImpulseChangesVelocityByImpulseOverMass) {
    struct Case {
        float mass;
        bool kinematic;
        Vec2 impulse;
        Vec2 expected;
    };
    // Impulse divided by mass: 40 / 2 = 20 and -10 / 0.5 = -20. A kinematic body does not react to
    // impulses.
    const Case cases[] = {
        {1.0f, false, {40.0f, 0.0f}, {40.0f, 0.0f}},
        {2.0f, false, {40.0f, 0.0f}, {20.0f, 0.0f}},
        {0.5f, false, {-10.0f, 10.0f}, {-20.0f, 20.0f}},
        {1.0f, true, {40.0f, 0.0f}, {0.0f, 0.0f}},
    };
    Object& box = MakeBox("box", {0.0f, 100.0f});
    for (const Case& c : cases) {
        // One box serves all the cases, so its velocity is cleared or the impulses would add up.
        BodyOf(box).SetVelocity({});
        BodyOf(box).SetMass(c.mass);
        BodyOf(box).SetKinematic(c.kinematic);
        BodyOf(box).AddImpulse(c.impulse);
        EXPECT_NEAR(BodyOf(box).velocity().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(BodyOf(box).velocity().y, c.expected.y, 1e-4f);
    }
}

TEST_F(BodyTest, MassIgnoresTriggersAndRefusesNonsense) {
    Object& box = MakeBox("box", {0.0f, 100.0f});
    auto& area = box.AddComponent<BoxCollider>();
    // Far larger than the box itself, so if triggers counted, the mass would be well above 1 and
    // the impulse below would give much less than 40.
    area.size = {30.0f, 30.0f};
    area.isTrigger = true;
    area.Refresh();
    // The refused value is logged and the mass stays at 1.
    BodyOf(box).SetMass(-1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "mass -1 must be positive"));
    EXPECT_EQ(BodyOf(box).mass(), 1.0f);
    BodyOf(box).AddImpulse({40.0f, 0.0f});
    EXPECT_NEAR(BodyOf(box).velocity().x, 40.0f, 1e-4f);
}

TEST_F(BodyTest, SettingsMadeBeforeTheBodyExistsAreKept) {
    // The callback sets the body up while the object is still being built. The impulse adds to the
    // velocity set just before it: 10 + 5 / 1 = 15.
    Object& built = world.Instantiate([](Object& o) {
        o.transform.localPosition = {0.0f, 100.0f};
        auto& body = o.AddComponent<Body>();
        body.SetGravityScale(0.0f);
        body.SetVelocity({10.0f, 0.0f});
        body.AddImpulse({5.0f, 0.0f});
    });
    EXPECT_EQ(BodyOf(built).velocity(), (Vec2{15.0f, 0.0f}));
    Ticks(1);
    EXPECT_NEAR(built.transform.position().x, 15.0f * kTick, 1e-4f);
}

TEST_F(BodyTest, MovePositionArrivesAndKeepsTheVelocity) {
    struct Case {
        const char* name;
        bool kinematic;
        Vec2 velocity;
    };
    const Case cases[] = {
        {"dynamic in the air", false, {0.0f, -30.0f}},
        {"dynamic at rest", false, {0.0f, 0.0f}},
        {"kinematic", true, {2.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& box = MakeBox(c.name, {0.0f, 50.0f});
        Body& body = BodyOf(box);
        body.SetKinematic(c.kinematic);
        body.SetVelocity(c.velocity);
        // About 1.8 units away, which is within the 2 units a body can travel in one tick. The
        // move stays pending until that tick runs.
        body.MovePosition({1.5f, 51.0f});
        EXPECT_TRUE(body.hasPendingMove());
        Ticks(1);
        EXPECT_FALSE(body.hasPendingMove());
        EXPECT_NEAR(box.transform.position().x, 1.5f, 1e-4f);
        EXPECT_NEAR(box.transform.position().y, 51.0f, 1e-4f);
        // Compared exactly, with gravity on: neither the move nor a tick of gravity may leave a
        // trace in the velocity.
        EXPECT_EQ(body.velocity(), c.velocity);
        box.Destroy();
        Step();
    }
}

// Drives a lunge as the force manager does: a move to the interpolated point on every tick.
class Lunge : public Component {
  public:
    Vec2 from, to;
    float duration = 0.2f;
    float timer = 0.0f;

  protected:
    void OnPhysicsStep() override {
        // Once the time is up no more moves are requested, and the body is left to the simulation.
        if (timer >= duration) return;
        const float t = Clamp01(timer / duration);
        GetComponent<Body>()->MovePosition(Vec2::Lerp(from, to, t));
        timer += Time::fixedDeltaTime;
        // The point above is taken before the timer advances, so the last one lies short of the
        // target. This second call in the same tick replaces it and makes the lunge end exactly at
        // to.
        if (timer >= duration) GetComponent<Body>()->MovePosition(to);
    }
};

TEST_F(BodyTest, LungeAlongTheGroundEndsExactlyAtItsTarget) {
    MakeGround();
    Object& box = MakeBox("fighter", {0.0f, 1.0f});
    Ticks(5);  // settle on the ground
    const Vec2 start = box.transform.position();
    auto& lunge = box.AddComponent<Lunge>();
    lunge.from = start;
    lunge.to = start + Vec2{-6.0f, 0.0f};
    // The lunge takes 0.2 s, about 10 ticks, at some 0.6 units each; the spare ticks show that the
    // box stays where it arrived.
    Ticks(14);
    EXPECT_NEAR(box.transform.position().x, start.x - 6.0f, 1e-3f);
    EXPECT_NEAR(box.transform.position().y, start.y, 0.02f);
}

TEST_F(BodyTest, MovePositionIsStoppedByAWall) {
    physics.SetGravity({});
    Object& wall = tw.Create("wall");
    wall.transform.localPosition = {5.0f, 0.0f};
    wall.AddComponent<BoxCollider>().size = {2.0f, 20.0f};
    // Refresh has to follow a change of size for the collider to take it over.
    wall.GetComponent<BoxCollider>()->Refresh();
    Object& box = MakeBox("fighter", {1.5f, 0.0f});

    BodyOf(box).MovePosition({3.5f, 0.0f});  // would sink half a unit into the wall
    Ticks(1);
    // The wall's near face is at 5 - 1 = 4 and the box reaches 1 unit from its centre, so it
    // should stop close to 3. The margins leave room for the solver's small overlap.
    EXPECT_LT(box.transform.position().x, 3.05f);
    EXPECT_GT(box.transform.position().x, 2.9f);
}

TEST_F(BodyTest, KinematicBodiesPassStaticWallsAndPushDynamicBodies) {
    physics.SetGravity({});
    Object& wall = tw.Create("wall");
    wall.transform.localPosition = {5.0f, 0.0f};
    wall.AddComponent<BoxCollider>().size = {2.0f, 20.0f};
    wall.GetComponent<BoxCollider>()->Refresh();
    Object& mover = MakeBox("mover", {0.0f, 0.0f});
    BodyOf(mover).SetKinematic(true);
    BodyOf(mover).SetVelocity({50.0f, 0.0f});
    Object& pushed = MakeBox("pushed", {0.0f, 10.0f});
    Object& pusher = MakeBox("pusher", {-3.0f, 10.0f});
    BodyOf(pusher).SetKinematic(true);
    BodyOf(pusher).SetVelocity({50.0f, 0.0f});

    Ticks(10);
    // 50 units per second for 0.2 s is 10 units, and the wall covers x from 4 to 6 on the way.
    EXPECT_NEAR(mover.transform.position().x, 10.0f, 1e-3f);  // through the wall, exactly on time
    EXPECT_GT(pushed.transform.position().x, 5.0f);
    EXPECT_GT(pushed.transform.position().x, pusher.transform.position().x);
}

TEST_F(BodyTest, TransformMovedByGameCodeIsWhereTheBodyContinues) {
    physics.SetGravity({});
    Object& box = MakeBox("box", {0.0f, 0.0f});
    BodyOf(box).SetVelocity({50.0f, 0.0f});
    Ticks(1);
    EXPECT_NEAR(box.transform.position().x, 1.0f, 1e-4f);

    // Written straight to the transform, without telling the body. The next tick starts from there
    // and adds its 1 unit, giving -19.
    box.transform.localPosition = {-20.0f, 3.0f};
    Ticks(1);
    EXPECT_NEAR(box.transform.position().x, -19.0f, 1e-4f);
    EXPECT_NEAR(box.transform.position().y, 3.0f, 1e-4f);

    // Unlike MovePosition, this takes effect without a tick, and the velocity stays as it was.
    BodyOf(box).Teleport({40.0f, 0.0f});
    EXPECT_EQ(BodyOf(box).position(), (Vec2{40.0f, 0.0f}));
    EXPECT_EQ(box.transform.position(), (Vec2{40.0f, 0.0f}));
    EXPECT_EQ(BodyOf(box).velocity(), (Vec2{50.0f, 0.0f}));
}

TEST_F(BodyTest, UnsimulatedBodyStaysPut) {
    Object& box = MakeBox("box", {0.0f, 100.0f});
    BodyOf(box).SetSimulated(false);
    Ticks(5);
    EXPECT_EQ(box.transform.position(), (Vec2{0.0f, 100.0f}));
    // An unsimulated body is also left out of overlap queries.
    EXPECT_EQ(physics.OverlapCircle({0.0f, 100.0f}, 0.5f), nullptr);

    box.transform.localPosition = {7.0f, 100.0f};
    BodyOf(box).SetSimulated(true);
    // No tick has run since the switch, so simulating again must pick up the moved transform at
    // once.
    EXPECT_NE(physics.OverlapCircle({7.0f, 100.0f}, 0.5f), nullptr);
    Ticks(1);
    EXPECT_LT(box.transform.position().y, 100.0f);
    EXPECT_EQ(box.transform.position().x, 7.0f);
}

TEST_F(BodyTest, TooLongAMoveIsCutAndReported) {
    physics.SetGravity({});
    Object& box = MakeBox("box", {0.0f, 0.0f});
    BodyOf(box).MovePosition({10.0f, 0.0f});
    Ticks(1);
    // Of the 10 units asked for, only 2 are covered in the tick; the warning names Teleport as the
    // way to go further.
    EXPECT_NEAR(box.transform.position().x, 2.0f, 1e-3f);  // b2_maxTranslation
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "use Teleport"));
}

TEST_F(BodyTest, RotationFollowsUnlessFixed) {
    physics.SetGravity({});
    Object& box = MakeBox("box", {0.0f, 0.0f});
    // Rotation is fixed unless this is called, which is why the pusher, left as made, must still
    // be at 0 after the hit.
    BodyOf(box).SetFixedRotation(false);
    Object& pusher = MakeBox("pusher", {-2.5f, 0.9f});  // an off-centre blow
    // The gap between the boxes is 0.5 units and the pusher covers 1.2 per tick, so five ticks are
    // ample for the blow.
    BodyOf(pusher).SetVelocity({60.0f, 0.0f});
    Ticks(5);
    EXPECT_NE(box.transform.localRotation, 0.0f);
    EXPECT_EQ(pusher.transform.localRotation, 0.0f);
}

}  // namespace
}  // namespace platform
