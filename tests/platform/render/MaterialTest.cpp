/*
 * Checks the named values that renderers carry: a Material with its shader name, keywords and
 * floats, and a MaterialPropertyBlock with colours and floats. Both are filled by name and give a
 * fallback for names that were not set.
 */
#include "platform/render/Material.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Material, KeywordsSwitchOnAndOff) {
    Material m;
    EXPECT_EQ(m.shader(), "Sprites/Default");
    EXPECT_FALSE(m.IsKeywordEnabled("ENABLE_EFFECT"));
    m.EnableKeyword("ENABLE_EFFECT");
    // Keywords are a set and not a counter, so the repeated call must change nothing.
    m.EnableKeyword("ENABLE_EFFECT");
    EXPECT_TRUE(m.IsKeywordEnabled("ENABLE_EFFECT"));
    m.DisableKeyword("ENABLE_EFFECT");
    EXPECT_FALSE(m.IsKeywordEnabled("ENABLE_EFFECT")) << "enabling twice needs one disable";
}

TEST(Material, FloatsDefaultUntilSet) {
    Material m;
    EXPECT_FALSE(m.HasFloat("_ChargeProgress"));
    // Reading with a fallback returns 0.25 without the value having been set.
    EXPECT_FLOAT_EQ(m.GetFloat("_ChargeProgress", 0.25f), 0.25f);
    m.SetFloat("_ChargeProgress", 0.5f);
    m.SetFloat("_ColorMode", 2.0f);
    m.SetFloat("_ChargeProgress", 0.75f);
    EXPECT_FLOAT_EQ(m.GetFloat("_ChargeProgress"), 0.75f);
    EXPECT_FLOAT_EQ(m.GetFloat("_ColorMode"), 2.0f);
}

TEST(Material, CloneIsIndependent) {
    Material original("Custom/Staff");
    original.SetFloat("_ColorMode", 1.0f);
    auto copy = original.Clone();
    // The copy is changed after cloning; if the two shared storage, the original's 1 would turn
    // into 3.
    copy->SetFloat("_ColorMode", 3.0f);
    copy->EnableKeyword("ENABLE_EFFECT");
    EXPECT_EQ(copy->shader(), "Custom/Staff");
    EXPECT_FLOAT_EQ(original.GetFloat("_ColorMode"), 1.0f);
    EXPECT_FALSE(original.IsKeywordEnabled("ENABLE_EFFECT"));
}

TEST(MaterialPropertyBlock, HoldsColoursAndFloatsByName) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_EQ(block.GetColor("_Color"), Color::White());
    block.SetColor("_Color", {1, 0, 0, 0.5f});
    block.SetFloat("_BlurAmount", 2.0f);
    EXPECT_TRUE(block.HasColor("_Color"));
    // Colours and floats are kept apart: a name set as a float does not count as a colour.
    EXPECT_FALSE(block.HasColor("_BlurAmount"));
    EXPECT_EQ(block.GetColor("_Color"), (Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(block.GetFloat("_BlurAmount"), 2.0f);
    block.Clear();
    EXPECT_TRUE(block.IsEmpty());
}

}  // namespace
}  // namespace platform
