/*
 * Takes one three-level tree through a series of changes to its two groups and checks what reaches
 * the leaf, which has no group itself. The checks build on each other, so their order matters.
 */
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace platform::testing {
namespace {

class CanvasGroupTest : public UiTest {};

TEST_F(CanvasGroupTest, EffectiveValuesCombineUpTheTree) {
    Object& outer = world.CreateObject("outer");
    Object& middle = outer.CreateChild("middle");
    Object& leaf = middle.CreateChild("leaf");
    CanvasGroup& a = outer.AddComponent<CanvasGroup>();
    CanvasGroup& b = middle.AddComponent<CanvasGroup>();
    a.alpha = 0.5f;
    b.alpha = 0.4f;
    // Alphas multiply on the way up: 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.2f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(leaf));

    a.interactable = false;
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(leaf));
    a.blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(leaf));

    // A group that ignores its parents starts afresh.
    b.ignoreParentGroups = true;
    // The outer group still has alpha 0.5 and both permissions off, but the walk up ends at the
    // middle group, so only its 0.4 counts.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.4f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(leaf));

    // A disabled group counts for nothing.
    b.SetEnabled(false);
    // Switching the group off also switches off its ignoreParentGroups, so the outer settings
    // apply again and its alpha 0.5 stands alone.
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
}

}  // namespace
}  // namespace platform::testing
