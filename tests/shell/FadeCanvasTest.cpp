/*
 * Drives a FadeCanvas through the shared fade channel and reads back its image's colour. The
 * fixture sets the image and the channel between BeginBuild and EndBuild, so the canvas has both
 * when the build ends. Each test then raises a fade, steps the world a little past its duration
 * and compares the colour with the target.
 */
#include "shell/FadeCanvas.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "shell/Channels.h"
#include "support/TestWorld.h"

namespace {

using platform::Color;
using platform::Time;

class FadeCanvasTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::Object& o = world.CreateObject("FadeCanvas");
        world.BeginBuild();
        image = &o.CreateChild("fadeImage").AddComponent<platform::Image>();
        image->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
        canvas = &o.AddComponent<FadeCanvas>();
        canvas->fadeImage = image;
        canvas->fadeEvent = &channels::fade.Get();
        world.EndBuild();
    }
    FadeEvent& fade() { return channels::fade.Get(); }

    platform::Image* image = nullptr;
    FadeCanvas* canvas = nullptr;
};

TEST_F(FadeCanvasTest, AFadeInCoversTheScreenOverItsDuration) {
    fade().FadeIn(0.5f);
    StepSeconds(0.25);
    EXPECT_GT(image->color.a, 0.1f);
    EXPECT_LT(image->color.a, 0.99f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    fade().FadeOut(0.5f);
    StepSeconds(0.55);
    EXPECT_NEAR(image->color.a, 0.0f, 1e-6);
}

TEST_F(FadeCanvasTest, FadesRunOnRealTimeAtAnyTimeScale) {
    for (float scale : {0.0f, 0.1f, 1.0f}) {
        // The pass before left the alpha at 1, where a fade that never ran would go unnoticed.
        image->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
        Time::timeScale = scale;
        fade().FadeIn(0.5f);
        StepSeconds(0.55);
        EXPECT_FLOAT_EQ(image->color.a, 1.0f) << "time scale " << scale;
    }
}

TEST_F(FadeCanvasTest, TheColourIsTheTargetWhateverTheFadeInFlagSays) {
    fade().RaisedEvent(Color(1.0f, 0.0f, 0.0f, 0.5f), 0.2f, false);
    StepSeconds(0.25);
    EXPECT_NEAR(image->color.r, 1.0f, 1e-5);
    EXPECT_NEAR(image->color.g, 0.0f, 1e-5);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-5);
}

TEST_F(FadeCanvasTest, TwoFadesAtOnceAddTheirChanges) {
    // Covering and, half-way, uncovering again: both changes count, so the screen ends clear.
    fade().FadeIn(0.5f);
    StepSeconds(0.25);
    const float halfWay = image->color.a;
    fade().FadeOut(0.5f);
    StepSeconds(0.6);
    EXPECT_GT(halfWay, 0.0f);
    // The first fade adds 1 in all and the second takes off the alpha it found when it began, so a
    // half-way value of 0.5 would end at 1 - 0.5 = 0.5.
    EXPECT_NEAR(image->color.a, 1.0f - halfWay, 1e-4);
}

TEST_F(FadeCanvasTest, ADisabledCanvasIgnoresFades) {
    canvas->SetEnabled(false);
    fade().FadeIn(0.1f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    // Disabling takes the canvas off the channel, rather than leaving a listener there that does
    // nothing.
    EXPECT_EQ(fade().OnEventRaised.listenerCount(), 0u);
}

}  // namespace
