// The white flash of a struck fighter, as the player set 减少闪烁.
#include <gtest/gtest.h>

#include "platform/core/SettingsStore.h"
#include "platform/render/Material.h"
#include "platform/render/ShapeRenderer.h"
#include "presentation/FlashStrength.h"
#include "presentation/HitFlash.h"
#include "shell/Accessibility.h"
#include "support/TestWorld.h"

namespace {

class HitFlashTest : public platform::testing::WorldTest {
  protected:
    void TearDown() override { platform::SettingsStore::Instance().DeleteKey(kReduceFlashingKey); }

    // The flash amount the renderer carries after each frame of `seconds`.
    std::vector<float> FlashOverTime(bool reduced, double seconds) {
        platform::SettingsStore::Instance().SetFloat(kReduceFlashingKey, reduced ? 1.0f : 0.0f);
        platform::Object& fighter = tw.Create("fighter");
        auto& figure = fighter.AddComponent<platform::ShapeRenderer>();
        auto& flash = fighter.AddComponent<HitFlash>();
        Step();
        flash.Flash();
        std::vector<float> amounts;
        platform::MaterialPropertyBlock block;
        for (double t = 0.0; t < seconds; t += tw.frameSeconds) {
            figure.GetPropertyBlock(block);
            amounts.push_back(block.GetFloat(platform::material::kFlash));
            Step();
        }
        return amounts;
    }
};

TEST_F(HitFlashTest, AFlashSnapsOffAfterAFewFramesUnlessFlashesAreReducedThenItIsDimAndFades) {
    const std::vector<float> full = FlashOverTime(false, 0.4);
    EXPECT_FLOAT_EQ(full.front(), kHitFlashStrength);
    // Held at full strength, then gone at once.
    EXPECT_FLOAT_EQ(full[static_cast<std::size_t>(0.04 / tw.frameSeconds)], kHitFlashStrength);
    EXPECT_FLOAT_EQ(full[static_cast<std::size_t>(0.07 / tw.frameSeconds)], 0.0f);

    const std::vector<float> soft = FlashOverTime(true, 0.4);
    EXPECT_LT(soft.front(), kHitFlashStrength * 0.5f) << "dimmer";
    EXPECT_GT(soft.front(), 0.0f) << "still seen";
    // Still there after the full flash would be over, fading frame by frame, out by its end.
    EXPECT_GT(soft[static_cast<std::size_t>(0.1 / tw.frameSeconds)], 0.0f);
    for (std::size_t i = 1; i < soft.size(); ++i)
        EXPECT_LE(soft[i], soft[i - 1]) << "frame " << i;
    EXPECT_FLOAT_EQ(soft[static_cast<std::size_t>((kSoftHitFlashSeconds + 0.02) / tw.frameSeconds)], 0.0f);
}

}  // namespace
