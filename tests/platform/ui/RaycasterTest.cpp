/*
 * Checks which object Raycaster::RaycastTopmost finds under a screen point. Each test builds
 * overlapping elements, then reads the name of the hit through HitName while changing one setting
 * at a time. The result depends on the order of the canvases first, then on the order within the
 * hierarchy, and on settings that take an element or a whole branch out of the search.
 */
#include "platform/ui/Raycaster.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace platform::testing {
namespace {

class RaycasterTest : public UiTest {
  protected:
    // A miss has a null object, which is given as "none" so that it can be compared like a name.
    const std::string HitName(Vec2 p) {
        Object* o = Raycaster::RaycastTopmost(p).object;
        return o ? o->name : "none";
    }
};

TEST_F(RaycasterTest, TopmostElementWins) {
    Canvas& canvas = MakeCanvas();
    Image& panel = MakeImage(canvas.object(), "panel", {0, 0}, {400, 400});
    MakeImage(panel.object(), "child", {50, 50}, {100, 100});
    MakeImage(canvas.object(), "later sibling", {100, 100}, {100, 100});
    EXPECT_EQ(HitName({10, 10}), "panel");
    EXPECT_EQ(HitName({60, 60}), "child");            // children over their parent
    // The point is inside child (50 to 150) as well as later sibling (100 to 200). The sibling
    // wins although child is deeper in the tree, so the order is that of a depth-first walk and
    // not of depth.
    EXPECT_EQ(HitName({120, 120}), "later sibling");  // later siblings over earlier ones
    EXPECT_EQ(HitName({500, 500}), "none");
    const RaycastResult r = Raycaster::RaycastTopmost({60, 70});
    EXPECT_NEAR(r.localPoint.x, 10.0f, 1e-4f);  // from the child's top-left pivot
    EXPECT_NEAR(r.localPoint.y, 20.0f, 1e-4f);
}

TEST_F(RaycasterTest, HigherCanvasFirstAndOverlayOverCamera) {
    Canvas& low = MakeCanvas("low", 0);
    Canvas& high = MakeCanvas("high", 1);
    MakeImage(high.object(), "on high", {0, 0}, {100, 100});
    MakeImage(low.object(), "on low", {0, 0}, {200, 200});
    EXPECT_EQ(HitName({50, 50}), "on high");
    EXPECT_EQ(HitName({150, 150}), "on low");
    Camera camera;
    // In camera mode the canvas falls behind the overlay canvas in spite of its higher order, so
    // the mode is compared before the order.
    high.renderMode = RenderMode::Camera;
    high.worldCamera = &camera;
    EXPECT_EQ(HitName({50, 50}), "on low");
}

TEST_F(RaycasterTest, TargetsThatDoNotTakeThePointerAreSkipped) {
    Canvas& canvas = MakeCanvas();
    MakeImage(canvas.object(), "back", {0, 0}, {300, 300});
    // Glass covers back exactly, so a hit on back means that glass was skipped. Each switch is
    // turned back before the next is tried, which keeps the cases apart.
    Image& glass = MakeImage(canvas.object(), "glass", {0, 0}, {300, 300});

    glass.raycastTarget = false;
    EXPECT_EQ(HitName({10, 10}), "back");
    glass.raycastTarget = true;
    glass.color = Color::Clear();  // invisible but still catching
    EXPECT_EQ(HitName({10, 10}), "glass");
    glass.SetEnabled(false);
    EXPECT_EQ(HitName({10, 10}), "back");
    glass.SetEnabled(true);
    glass.object().SetActive(false);
    EXPECT_EQ(HitName({10, 10}), "back");
    glass.object().SetActive(true);
    // A text catches the pointer as well, by its rectangle.
    MakeRect(canvas.object(), "label", {0, 0}, {50, 50}).object().AddComponent<Text>().text = "开始";
    EXPECT_EQ(HitName({10, 10}), "label");
}

// The group settings add up from line to line, so the panel is already invisible and not
// interactable when blocksRaycasts is turned off. Of the three, that last one alone lets the
// pointer through, and it does so for the children too.
TEST_F(RaycasterTest, CanvasGroupsBlockOrLetThrough) {
    Canvas& canvas = MakeCanvas();
    MakeImage(canvas.object(), "back", {0, 0}, {300, 300});
    RectTransform& panel = MakeRect(canvas.object(), "winPanel", {0, 0}, {300, 300});
    CanvasGroup& group = panel.object().AddComponent<CanvasGroup>();
    MakeImage(panel.object(), "closeButton", {0, 0}, {100, 100});

    EXPECT_EQ(HitName({10, 10}), "closeButton");
    group.alpha = 0.0f;  // invisible, still blocking
    EXPECT_EQ(HitName({10, 10}), "closeButton");
    group.interactable = false;  // not interactable, still blocking
    EXPECT_EQ(HitName({10, 10}), "closeButton");
    group.blocksRaycasts = false;  // the pointer passes through the whole panel
    EXPECT_EQ(HitName({10, 10}), "back");

    // A group on the canvas object governs everything below it. (200, 200) lies on back and
    // outside closeButton, so it would hit back without this group.
    canvas.object().AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitName({200, 200}), "none");
}

}  // namespace
}  // namespace platform::testing
