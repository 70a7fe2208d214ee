/*
 * Runs a camera control against a player and a boss collider and reads the results from its rig:
 * follow offset, orthographic size, confiner and impulse sources. MakeCamera wires the control to
 * the rig, both colliders and three channels within one build, then the tests step frames or raise
 * a channel. Framing and zoom need frames to pass, while a confiner rebind or a shake is checked
 * straight after the channel call. The last test checks WorldBounds on its own, without a camera.
 */
#include "presentation/CameraControl.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/CameraRig.h"
#include "shell/Channels.h"
#include "support/TestWorld.h"

namespace {

using platform::Object;
using platform::Vec2;

class CameraControlTest : public platform::testing::WorldTest {
  protected:
    // The colliders' objects stand at x -40 and 60, so their midpoint is 10, the x offset that the
    // framing tests expect. The collider offsets 14 and 16 only matter for the height.
    void SetUp() override {
        Object& player = world.CreateObject("player");
        player.transform.localPosition = {-40.0f, 0.0f};
        playerColl = &player.AddComponent<platform::BoxCollider>();
        playerColl->offset = {0.0f, 14.0f};
        Object& boss = world.CreateObject("boss");
        boss.transform.localPosition = {60.0f, 0.0f};
        bossColl = &boss.AddComponent<platform::BoxCollider>();
        bossColl->offset = {0.0f, 16.0f};
    }

    // The rig with its control, wired as the battle scene does.
    CameraControl& MakeCamera(float smooth = 5.0f, float zoomDuration = 0.3f) {
        world.BeginBuild();  // wired before it starts, as the battle scene builds it
        Object& o = world.CreateObject("camera");
        rig = &o.AddComponent<platform::CameraRig>();
        auto& cam = o.AddComponent<CameraControl>();
        cam.virtualCamera = rig;
        cam.impulseSource = &rig->impulseSource;
        cam.strongImpulseSource = &rig->strongImpulseSource;
        cam.xSmoothSpeed = smooth;
        cam.zoomDuration = zoomDuration;
        cam.normalCamera_minOrthoSize = 55.0f;
        cam.normalCamera_minOffsetY = 10.0f;
        cam.closeCamera_minOrthoSize = 42.0f;
        cam.closeCamera_minOffsetY = 4.0f;
        // The two live values start equal to the normal setting; a zoom moves these and leaves the
        // normalCamera and closeCamera pairs as its end points.
        cam.minOrthoSize = 55.0f;
        cam.minOffsetY = 10.0f;
        cam.playerColl = playerColl;
        cam.enemyColl = bossColl;
        cam.cameraShakeEvent = &channels::cameraShake.Get();
        cam.cameraZoomEvent = &channels::cameraZoom.Get();
        cam.afterLoadedEvent = &channels::afterLoaded.Get();
        world.EndBuild();
        return cam;
    }

    // Makes a trigger box with the tag the control looks for. The rectangle expected from it
    // starts at center minus half of size, since the collider's own offset is left alone.
    Object& MakeBounce(Vec2 center, Vec2 size) {
        Object& o = world.CreateObject("bounds");
        o.tag = "Bounce";
        o.transform.localPosition = center;
        auto& box = o.AddComponent<platform::BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        return o;
    }

    platform::BoxCollider* playerColl = nullptr;
    platform::BoxCollider* bossColl = nullptr;
    // Points at the rig of the latest MakeCamera call, so it must not be used after that camera is
    // destroyed.
    platform::CameraRig* rig = nullptr;
};

// No frame is run here: both references must already be filled when the build ends.
TEST_F(CameraControlTest, TakesOffsetAndConfinerFromItsOwnRigOnCreation) {
    CameraControl& cam = MakeCamera();
    EXPECT_EQ(cam.cameraOffset2D.Get(), rig);
    EXPECT_EQ(cam.confiner2D.Get(), rig);
}

// The object does carry a rig, but virtualCamera is not set, so having the component alongside is
// not enough for the control to take it.
TEST_F(CameraControlTest, WithoutAVirtualCameraNothingIsTaken) {
    Object& o = world.CreateObject("camera");
    o.AddComponent<platform::CameraRig>();
    auto& cam = o.AddComponent<CameraControl>();
    EXPECT_FALSE(cam.cameraOffset2D);
    EXPECT_FALSE(cam.confiner2D);
}

TEST_F(CameraControlTest, FirstFrameSnapsToTheNormalSettingAndBindsTheBounce) {
    MakeBounce({0.0f, 55.0f}, {300.0f, 150.0f});
    CameraControl& cam = MakeCamera(0.0f);  // no glide: the snap is what is left
    // A size far from 55 makes sure that the value checked below was written by the first frame
    // and is not a leftover.
    rig->orthographicSize = 10.0f;
    Step();
    EXPECT_FLOAT_EQ(rig->orthographicSize, 55.0f);
    EXPECT_FLOAT_EQ(rig->followOffset.y, 10.0f);
    ASSERT_TRUE(rig->confiner().has_value());
    // The left edge is 0 - 300 / 2 = -150 and the lower edge is 55 - 150 / 2 = -20.
    EXPECT_FLOAT_EQ(rig->confiner()->x, -150.0f);
    EXPECT_FLOAT_EQ(rig->confiner()->y, -20.0f);
    EXPECT_FLOAT_EQ(rig->confiner()->width, 300.0f);
    EXPECT_FLOAT_EQ(rig->confiner()->height, 150.0f);
    EXPECT_FLOAT_EQ(cam.minOrthoSize, 55.0f);
}

TEST_F(CameraControlTest, FramesTheMidpointAndTheLiftedBaseHeight) {
    struct Case {
        float smooth;
        int frames;
        float expectX;  // offset x after `frames` frames from 0
    };
    // k = 1/200 × smooth per frame.
    const Case cases[] = {
        {200.0f, 1, 10.0f},   // k = 1: at the target in one frame
        {1000.0f, 1, 10.0f},  // k clamped to 1
        {100.0f, 1, 5.0f},    // k = 0.5
        {100.0f, 2, 7.5f},    // half of the rest again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "smooth " << c.smooth << " frames " << c.frames);
        CameraControl& cam = MakeCamera(c.smooth);
        cam.normalCamera_minOffsetY = cam.minOffsetY = 10.0f;
        Step();  // first frame: offset y = 10, then one glide
        // The first frame has already glided once, so the offset is put back to 0 to count the
        // frames of the case from a known start.
        rig->followOffset = {0.0f, 10.0f};
        Step(c.frames);
        EXPECT_NEAR(rig->followOffset.x, c.expectX, 1e-4f);
        // The camera is destroyed and a frame is run before the next case builds its own, so two
        // controls do not work side by side.
        cam.object().Destroy();
        Step();
    }
}

TEST_F(CameraControlTest, BaseHeightGetsATenthOfTheCollidersOffsets) {
    // A smooth speed of 200 gives k = 1, so the offset lands on its target instead of approaching
    // it and can be compared almost exactly.
    MakeCamera(200.0f);
    Step(2);
    // 10 + (14 + 16) / 10
    EXPECT_NEAR(rig->followOffset.y, 13.0f, 1e-4f);
    EXPECT_NEAR(rig->followOffset.x, 10.0f, 1e-4f);
}

TEST_F(CameraControlTest, ADisabledBossColliderHoldsTheLastFraming) {
    CameraControl& cam = MakeCamera(200.0f);
    Step(2);
    // With the boss at 160 the midpoint would be 60, and the new minimum size would be 30. Neither
    // may reach the rig while the collider is disabled: the offset stays at 10 and the size at 55.
    bossColl->SetEnabled(false);
    bossColl->transform().localPosition = {160.0f, 0.0f};
    cam.minOrthoSize = 30.0f;
    Step(3);
    EXPECT_NEAR(rig->followOffset.x, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rig->orthographicSize, 55.0f);
}

TEST_F(CameraControlTest, ZoomInGlidesToTheCloseSettingAndEndsOnIt) {
    CameraControl& cam = MakeCamera(20.0f, 0.3f);
    StepSeconds(0.4);  // the glide to the normal setting that every enable starts is over
    channels::cameraZoom.Get().RaisedEvent(true);
    Step();
    // One frame into the glide the size must lie strictly between the two settings, which rules
    // out a jump to the target.
    EXPECT_LT(cam.minOrthoSize, 55.0f);
    EXPECT_GT(cam.minOrthoSize, 42.0f);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(cam.minOrthoSize, 42.0f);
    EXPECT_FLOAT_EQ(cam.minOffsetY, 4.0f);
    // The glide changes the control's own field; one more frame is run before the rig is checked
    // for that final size.
    Step();
    EXPECT_FLOAT_EQ(rig->orthographicSize, 42.0f);
}

TEST_F(CameraControlTest, ZoomOutWithinTheZoomDurationEndsAtTheNormalSetting) {
    CameraControl& cam = MakeCamera(20.0f, 0.3f);
    StepSeconds(0.4);
    // Counted from this call, the zoom-in runs from 0 to 0.3 s and the zoom-out from 0.1 to 0.4 s.
    // The first check falls at 0.35 s, between the two ends, and the last at 0.45 s, when both are
    // over.
    channels::cameraZoom.Get().RaisedEvent(true);
    StepSeconds(0.1);
    channels::cameraZoom.Get().RaisedEvent(false);
    StepSeconds(0.25);  // the zoom-in has ended on its target, the zoom-out still runs
    EXPECT_GT(cam.minOrthoSize, 42.0f);
    EXPECT_LT(cam.minOrthoSize, 55.0f);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(cam.minOrthoSize, 55.0f);
    EXPECT_FLOAT_EQ(cam.minOffsetY, 10.0f);
}

TEST_F(CameraControlTest, ShakeChannelListsPickTheImpulseSource) {
    struct Case {
        bool heavy;
        bool normalShakes;
        bool strongShakes;
    };
    // Each case gets a fresh camera, so a shake started by the plain attack cannot be mistaken for
    // one started by the heavy attack. Both sources are checked to show that a channel list moves
    // one and leaves the other still.
    for (const Case c : {Case{false, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(c.heavy ? "heavy" : "plain");
        CameraControl& cam = MakeCamera();
        Step();
        if (c.heavy)
            channels::cameraShake.Get().HeavyAttackRaisedEvent();
        else
            channels::cameraShake.Get().RaisedEvent();
        EXPECT_EQ(rig->impulseSource.IsShaking(), c.normalShakes);
        EXPECT_EQ(rig->strongImpulseSource.IsShaking(), c.strongShakes);
        cam.object().Destroy();
        Step();
    }
}

TEST_F(CameraControlTest, AfterLoadedRebindsTheConfinerToTheNewBounce) {
    Object& first = MakeBounce({0.0f, 55.0f}, {300.0f, 150.0f});
    MakeCamera();
    Step();
    // The old bounds are destroyed and a frame is run before the new ones are made, so the lookup
    // has a single tagged object to find.
    first.Destroy();
    Step();
    MakeBounce({100.0f, 0.0f}, {200.0f, 100.0f});
    channels::afterLoaded.Get().RaisedEvent();
    ASSERT_TRUE(rig->confiner().has_value());
    // The new box gives 100 - 200 / 2 = 0 and 0 - 100 / 2 = -50. No frame passes after the channel
    // call, so the rebind has to happen inside it.
    EXPECT_FLOAT_EQ(rig->confiner()->x, 0.0f);
    EXPECT_FLOAT_EQ(rig->confiner()->y, -50.0f);
    EXPECT_FLOAT_EQ(rig->confiner()->width, 200.0f);
}

TEST_F(CameraControlTest, WithoutABounceTheConfinerKeepsItsShape) {
    MakeCamera();
    // No bounds exist in this test, so this hand-set shape must outlive both the first frame and
    // the loaded event.
    rig->SetConfiner({-10.0f, -10.0f, 20.0f, 20.0f});
    Step();
    // Cleared so that the final check covers only what the loaded event logs: missing bounds are
    // accepted silently.
    log.Clear();
    channels::afterLoaded.Get().RaisedEvent();
    ASSERT_TRUE(rig->confiner().has_value());
    EXPECT_FLOAT_EQ(rig->confiner()->x, -10.0f);
    EXPECT_FLOAT_EQ(rig->confiner()->width, 20.0f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CameraControlTest, DisabledItHearsNoChannel) {
    CameraControl& cam = MakeCamera();
    Step();
    cam.SetEnabled(false);
    // The lists are read right after SetEnabled, with no frame between, so unsubscribing must be
    // immediate.
    EXPECT_TRUE(channels::cameraShake.Get().OnEventRaised.empty());
    EXPECT_TRUE(channels::cameraShake.Get().OnHeavyAttackEventRaised.empty());
    EXPECT_TRUE(channels::afterLoaded.Get().OnEventRaised.empty());
    EXPECT_TRUE(channels::cameraZoom.Get().OnEventRaised.empty());
    channels::cameraShake.Get().HeavyAttackRaisedEvent();
    EXPECT_FALSE(rig->strongImpulseSource.IsShaking());
}

TEST_F(CameraControlTest, EachEnableGlidesBackToTheNormalSetting) {
    CameraControl& cam = MakeCamera(20.0f, 0.3f);
    StepSeconds(0.4);
    cam.minOrthoSize = 42.0f;
    Step(5);
    EXPECT_FLOAT_EQ(cam.minOrthoSize, 42.0f);  // no glide runs by itself
    // Switching off and on starts the 0.3 s glide again, which carries the hand-set 42 back to 55.
    // The five frames before it show that enabling is the trigger, not the difference in size.
    cam.SetEnabled(false);
    cam.SetEnabled(true);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(cam.minOrthoSize, 55.0f);
}

TEST(CameraControlBounds, CollidersGiveTheirWorldBox) {
    platform::testing::TestWorld tw;
    Object& o = tw.Create("bounds");
    o.transform.localPosition = {10.0f, 20.0f};
    o.transform.localScale = {2.0f, 1.0f};
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.size = {10.0f, 4.0f};
    box.offset = {1.0f, 0.0f};
    const platform::Rect r = CameraControl::WorldBounds(box);
    EXPECT_FLOAT_EQ(r.x, 2.0f);  // 10 + 2 × (1 - 5)
    EXPECT_FLOAT_EQ(r.width, 20.0f);
    // The y scale is 1, so this is 20 + 1 × (0 - 2), while the width above doubles with the x
    // scale. The circle below spans its radius to both sides of the origin: from -3, with a height
    // of 6.
    EXPECT_FLOAT_EQ(r.y, 18.0f);
    EXPECT_FLOAT_EQ(r.height, 4.0f);
    Object& c = tw.Create("circle");
    auto& circle = c.AddComponent<platform::CircleCollider>();
    circle.radius = 3.0f;
    const platform::Rect rc = CameraControl::WorldBounds(circle);
    EXPECT_FLOAT_EQ(rc.x, -3.0f);
    EXPECT_FLOAT_EQ(rc.height, 6.0f);
}

}  // namespace
