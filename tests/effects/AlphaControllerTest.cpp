/*
 * Checks how a sprite's override alpha dims, holds and comes back, measured against real time. The
 * fixture builds a fighter with a tinted sprite, the controller and a data record; tests start a
 * fade through the record's Parry, by StartFade, or by setting canFade. Trace steps the world and
 * pairs each frame's alpha with the unscaled clock, so a test can search the samples for the frame
 * where one phase gives way to the next.
 */
#include "effects/AlphaController.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Data.h"
#include "support/TestWorld.h"

namespace {

namespace mat = platform::material;
using platform::Object;

struct Sample {
    double real;
    float alpha;
};

class AlphaControllerTest : public platform::testing::WorldTest {
  protected:
    platform::SpriteRenderer* sprite = nullptr;
    AlphaController* dim = nullptr;
    Data* data = nullptr;

    void SetUp() override {
        Object& fighter = world.CreateObject("fighter");
        sprite = &fighter.AddComponent<platform::SpriteRenderer>();
        sprite->color = platform::Color(0.5f, 0.6f, 0.7f, 1.0f);
        platform::MaterialPropertyBlock tint;
        // The green of 0.9 differs from the sprite's own 0.6, so a later check can tell that the
        // fade kept this override colour and changed only its alpha.
        tint.SetColor(mat::kColor, platform::Color(1.0f, 0.9f, 0.8f, 1.0f));
        sprite->SetPropertyBlock(tint);
        dim = &fighter.AddComponent<AlphaController>();
        dim->fadeDuration = 0.06f;  // scaled: the parry's slow motion makes it 0.2 real seconds
        dim->RestoreFadeDuration = 0.2f;
        dim->minAlpha = 0.4f;
        data = &fighter.AddComponent<Data>();
        // Lets the controller's first frame pass, because a fade requested before it is dropped.
        Step();
    }
    float Alpha() const { return sprite->overrideColor().a; }

    std::vector<Sample> Trace(double seconds) {
        std::vector<Sample> out;
        // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
        // number does not lose one.
        const int frames = static_cast<int>(seconds / tw.frameSeconds + 0.5);
        for (int f = 0; f < frames; ++f) {
            Step();
            out.push_back({platform::Time::unscaledTime, Alpha()});
        }
        return out;
    }
};

TEST_F(AlphaControllerTest, TheRecordFindsItAsItsParryHook) {
    EXPECT_EQ(data->alphaController.Get(), dim);
    ASSERT_EQ(dim->characterRenderers.size(), 1u);
}

TEST_F(AlphaControllerTest, AParryDimsHoldsFourTenthsRealAndComesBackFromThreeTenths) {
    const double start = platform::Time::unscaledTime;
    data->Parry();
    EXPECT_TRUE(dim->canFade);
    const std::vector<Sample> trace = Trace(1.2);

    // Down to minAlpha, never below, without a step back up on the way.
    std::size_t dimmed = trace.size();
    // Stops at the first sample on the floor. If none gets there, dimmed keeps the value
    // trace.size() and the assertion below ends the test before it is used as an index.
    for (std::size_t i = 0; i < trace.size(); ++i) {
        EXPECT_GE(trace[i].alpha, 0.4f - 1e-4f);
        if (trace[i].alpha <= 0.4f + 1e-4f) {
            dimmed = i;
            break;
        }
        if (i > 0) {
            EXPECT_LE(trace[i].alpha, trace[i - 1].alpha + 1e-6f);
        }
    }
    ASSERT_LT(dimmed, trace.size());
    EXPECT_NEAR(trace[dimmed].real - start, 0.2, 0.03) << "0.06 scaled seconds at the parry's 0.3";

    // Held there for 0.4 real seconds, then back from 0.3.
    std::size_t back = dimmed;
    // The restore starts from 0.3, not from the held 0.4, so the first sample below 0.399 marks
    // the end of the hold.
    while (back < trace.size() && trace[back].alpha > 0.4f - 1e-3f)
        ++back;
    ASSERT_LT(back, trace.size());
    EXPECT_NEAR(trace[back].real - trace[dimmed].real, 0.4, 0.02);
    // The restore covers 0.7 of alpha in 0.2 seconds, so 5 ms into it the alpha is 0.3 + 0.0175 =
    // 0.3175.
    EXPECT_NEAR(trace[back].alpha, 0.3f + 0.7f * 0.005f / 0.2f, 0.01f);
    EXPECT_FALSE(dim->canFade);

    std::size_t whole = back;
    while (whole < trace.size() && trace[whole].alpha < 1.0f)
        ++whole;
    ASSERT_LT(whole, trace.size());
    EXPECT_NEAR(trace[whole].real - trace[back].real, 0.2, 0.02);
    EXPECT_EQ(trace.back().alpha, 1.0f);
    EXPECT_FALSE(dim->isDimming());
    EXPECT_FLOAT_EQ(sprite->overrideColor().g, 0.9f) << "the colour given elsewhere stays";
}

TEST_F(AlphaControllerTest, ARequestBeforeTheFirstFrameIsDropped) {
    Object& fighter = world.CreateObject("late");
    auto& own = fighter.AddComponent<platform::SpriteRenderer>();
    auto& late = fighter.AddComponent<AlphaController>();
    late.fadeDuration = 0.1f;
    late.minAlpha = 0.2f;
    late.canFade = true;
    Step(20);
    EXPECT_FALSE(late.canFade);
    EXPECT_EQ(own.overrideColor().a, 1.0f);
}

TEST_F(AlphaControllerTest, AParryDuringTheRestoreDimsAgain) {
    dim->StartFade();
    Trace(0.06 + 0.4 + 0.05);  // at full time scale: dim, hold, a little of the restore
    ASSERT_GT(Alpha(), 0.3f);
    ASSERT_LT(Alpha(), 1.0f);
    dim->StartFade();
    Step();
    EXPECT_TRUE(dim->isDimming());
    // 0.08 seconds outlasts the 0.06 fade but ends well inside the 0.4 hold, so the alpha must sit
    // on the floor.
    StepSeconds(0.08);
    EXPECT_NEAR(Alpha(), 0.4f, 1e-4f);
}

}  // namespace
