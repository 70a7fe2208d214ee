/*
 * Checks the conversion between decibels and linear gain both ways, including the cut to exact
 * zero at -80 dB and below.
 */
#include "platform/audio/Decibels.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DecibelsTest, DecibelsToGainTable) {
    struct Case {
        float decibels;
        float gain;
        float tolerance;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 1e-6f},         {-6.0f, 0.501187f, 1e-5f}, {-20.0f, 0.1f, 1e-6f},
        {-40.0f, 0.01f, 1e-7f},      {20.0f, 10.0f, 1e-4f},     {6.0f, 1.995262f, 1e-5f},
        {-79.9f, 1.0116e-4f, 1e-7f}, {-80.0f, 0.0f, 0.0f},      {-120.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, c.tolerance) << c.decibels;
}

TEST(DecibelsTest, GainToDecibelsIsTheInverseDownToSilence) {
    // Starts above -80 dB because lower levels collapse to zero gain and cannot be recovered.
    for (float db = -79.0f; db <= 20.0f; db += 3.5f)
        EXPECT_NEAR(GainToDecibels(DecibelsToGain(db)), db, 1e-3f) << db;
    EXPECT_EQ(GainToDecibels(0.0f), kSilentDecibels);
    // 20 * log10(1e-5) is -100 dB, already under the cut, so it reads as silence.
    EXPECT_EQ(GainToDecibels(1e-5f), kSilentDecibels);
    EXPECT_EQ(GainToDecibels(-1.0f), kSilentDecibels);
}

}  // namespace
}  // namespace platform
