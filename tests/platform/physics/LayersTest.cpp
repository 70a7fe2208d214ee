/*
 * Checks the layer bits and the collision matrix: pairs are symmetric, and layers outside 0..15
 * change nothing and match nothing.
 */
#include "platform/physics/Layers.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LayersTest, MatrixStartsAllCollidingAndStaysSymmetric) {
    LayerCollisionMatrix m;
    EXPECT_TRUE(m.Collides(0, 15));
    EXPECT_EQ(m.MaskFor(7), kAllLayers);
    m.Set(3, 9, false);
    EXPECT_FALSE(m.Collides(3, 9));
    EXPECT_FALSE(m.Collides(9, 3));
    EXPECT_TRUE(m.Collides(3, 8));
    // Switching off one pair clears exactly one bit in the mask of each layer involved.
    EXPECT_EQ(m.MaskFor(3), kAllLayers & ~LayerBit(9));
    m.Set(9, 3, true);
    EXPECT_TRUE(m.Collides(3, 9));
}

TEST(LayersTest, OutOfRangeLayersHaveNoBits) {
    LayerCollisionMatrix m;
    m.Set(-1, 3, false);
    m.Set(3, 16, false);
    // Both calls above name one valid layer, yet layer 3 keeps its full mask: a pair with one bad
    // half is ignored whole.
    EXPECT_EQ(m.MaskFor(3), kAllLayers);
    EXPECT_FALSE(m.Collides(16, 3));
    EXPECT_EQ(LayerBit(16), 0u);
    EXPECT_EQ(LayerBit(-1), 0u);
    EXPECT_EQ(m.MaskFor(20), 0u);
}

TEST(LayersTest, DefaultMaskLeavesOutTheIgnoreRaycastLayer) {
    EXPECT_EQ(kDefaultLayers & LayerBit(kIgnoreRaycastLayer), 0u);
    // Adding the one bit back gives all layers, so no other layer is missing from the default.
    EXPECT_EQ(kDefaultLayers | LayerBit(kIgnoreRaycastLayer), kAllLayers);
}

}  // namespace
}  // namespace platform
