/*
 * Checks the countdown before a fight: number pictures, a fight banner, a fading backdrop, two
 * sounds and a closing event, all timed on the unscaled clock while the time scale is zero. The
 * fixture's listeners log sounds and the event into `moments`, and Run() steps frames and adds
 * each change of picture or scale. Tests compare that log as a whole or count entries in it. The
 * pause tests keep the fight from beginning, through either the pause panel or GlobalTimeScale.
 */
#include "ui/PrepareToFight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "shell/Channels.h"
#include "shell/GlobalTimeScale.h"
#include "support/TestWorld.h"

namespace {

using platform::Image;
using platform::Time;

// One log entry. `t` is unscaled time, since the scaled clock stands still during the countdown
// and could not order anything.
struct Moment {
    double t;
    std::string what;
};

class PrepareToFightTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::Object& canvas = world.CreateObject("countdownCanvas");
        pausePanel = &world.CreateObject("pausePanel");
        // Closed before the countdown starts, because an open panel holds back the beginning of
        // the fight.
        pausePanel->SetActive(false);
        world.BeginBuild();  // the scene is wired before anything starts, as a scene builder does
        for (Image** image : {&three, &two, &one, &fight, &backGround})
            *image = &canvas.CreateChild("picture").AddComponent<Image>();
        prepare = &canvas.AddComponent<PrepareToFight>();
        prepare->three = three;
        prepare->two = two;
        prepare->one = one;
        prepare->fight = fight;
        prepare->backGround = backGround;
        prepare->fadeDuration = 1.0f;
        prepare->pausePanel = pausePanel;
        prepare->UIAudioEvent = &channels::UIFX.Get();
        prepare->BGMAudioEvent = &channels::BGM.Get();
        prepare->prepareClip = &prepareClip;
        prepare->BGM = &music;
        prepare->BeginToFight.AddListener([this] { Note("begin"); });
        channels::UIFX.Get().onEventRaised.AddListener(this, &PrepareToFightTest::OnSound);
        channels::BGM.Get().onEventRaised.AddListener(this, &PrepareToFightTest::OnSound);
        world.EndBuild();
    }

    static void OnSound(PrepareToFightTest* self, platform::AudioClip* clip) {
        // The two clips are told apart by address alone. Any other clip gets its own label and so
        // breaks the comparison of the log.
        self->Note(clip == &self->prepareClip ? "prepareClip" : clip == &self->music ? "BGM" : "other clip");
    }
    void Note(std::string what) { moments.push_back({Time::unscaledTime, std::move(what)}); }

    // Which picture shows, whether the backdrop does, and the time scale.
    std::string Picture() const {
        std::string s;
        if (three->enabled()) s += "3 ";
        if (two->enabled()) s += "2 ";
        if (one->enabled()) s += "1 ";
        if (fight->enabled()) s += "fight ";
        if (backGround->enabled()) s += "backdrop ";
        // Tenths keep a fractional scale visible after the cut to an integer: 1.0 gives 10, 0.5
        // would give 5 and 0 gives 0.
        return s + "scale " + std::to_string(static_cast<int>(Time::timeScale * 10.0f));
    }
    // Steps frame by frame, noting every change of Picture().
    void Run(double seconds) {
        // The picture at the start is only the baseline and is not logged.
        std::string last = Picture();
        const double end = Time::unscaledTime + seconds;
        while (Time::unscaledTime < end) {
            Step();
            const std::string now = Picture();
            // Noted after the step, so sounds and events raised within a frame stand before that
            // frame's picture in the log.
            if (now != last) Note(now);
            last = now;
        }
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const Moment& m : moments)
            n += m.what == what ? 1 : 0;
        return n;
    }

    Image *three = nullptr, *two = nullptr, *one = nullptr, *fight = nullptr, *backGround = nullptr;
    platform::Object* pausePanel = nullptr;
    PrepareToFight* prepare = nullptr;
    platform::AudioClip prepareClip, music;
    std::vector<Moment> moments;
};

TEST_F(PrepareToFightTest, CountsDownFourPointThreeRealSecondsAtTimeScaleZero) {
    Run(5.0);
    ASSERT_FALSE(moments.empty());
    const double t0 = moments.front().t;  // the scene's first frame
    // A lead-in of 0.3 s is followed by four pictures of one second each: 0.3 + 4 * 1.0 = 4.3.
    // Where two entries share a time, the one from a listener comes first, so BGM precedes the
    // banner and begin precedes the scale.
    const std::vector<Moment> expected = {
        {0.0, "prepareClip"},
        {0.3, "3 backdrop scale 0"},
        {1.3, "2 backdrop scale 0"},
        {2.3, "1 backdrop scale 0"},
        {3.3, "BGM"},
        {3.3, "fight backdrop scale 0"},
        {4.3, "begin"},
        {4.3, "scale 10"},
    };
    ASSERT_EQ(moments.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_EQ(moments[i].what, expected[i].what);
        EXPECT_NEAR(moments[i].t - t0, expected[i].t, 0.006);
    }
}

TEST_F(PrepareToFightTest, TheWorldIsFrozenDuringTheCountdown) {
    // At 0.35 s the first picture, due at 0.3 s, is up and the scale is zero, so the scaled time
    // read next must not move again until the fight.
    Run(0.35);
    const double scaled = Time::time;
    Run(3.9);  // up to 4.25 s
    EXPECT_DOUBLE_EQ(Time::time, scaled);
    EXPECT_EQ(Count("begin"), 0);
    // Goes on to 4.35 s, just past the end at 4.3 s.
    Run(0.1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_GT(Time::time, scaled);
}

TEST_F(PrepareToFightTest, BeginToFightFiresExactlyOnce) {
    // Runs far beyond 4.3 s so that a repeated event or sound would be counted.
    Run(8.0);
    EXPECT_EQ(Count("begin"), 1);
    EXPECT_EQ(Count("prepareClip"), 1);
    EXPECT_EQ(Count("BGM"), 1);
}

TEST_F(PrepareToFightTest, PausedAtTheEndTheFightWaitsForThePauseToClose) {
    Run(2.0);
    pausePanel->SetActive(true);
    // Runs to 6.0 s, so the countdown's end at 4.3 s passes with the panel open.
    Run(4.0);
    EXPECT_EQ(Count("begin"), 0);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    EXPECT_FALSE(backGround->enabled());  // the pictures are gone all the same
    pausePanel->SetActive(false);
    Run(0.05);
    EXPECT_EQ(Count("begin"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    // One more second shows that the event held back by the pause is not raised a second time.
    Run(1.0);
    EXPECT_EQ(Count("begin"), 1);
}

TEST_F(PrepareToFightTest, TheGuidePanelOpenAtTheEndHoldsTheFightAsThePauseDoes) {
    Run(2.0);
    GlobalTimeScale::SetPaused(true);  // the guide, opened from the pause, hides the pause panel
    Run(4.0);
    EXPECT_EQ(Count("begin"), 0);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    GlobalTimeScale::SetPaused(false);
    Run(0.05);
    EXPECT_EQ(Count("begin"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(PrepareToFightTest, APauseOverInTheCountdownLeavesTheWorldFrozen) {
    Run(1.0);
    GlobalTimeScale::SetPaused(true);
    Run(1.0);
    GlobalTimeScale::SetPaused(false);
    // Checked before another frame is stepped: ending the pause must itself leave the scale at
    // zero, not set it to 1 for the countdown to correct later.
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    const double scaled = Time::time;
    Run(2.25);  // up to 4.25 s
    EXPECT_DOUBLE_EQ(Time::time, scaled);
    EXPECT_EQ(Count("begin"), 0);
    Run(0.1);
    EXPECT_EQ(Count("begin"), 1);
}

TEST_F(PrepareToFightTest, SwitchImageShowsOnePictureOrNone) {
    struct Case {
        int index;
        const char* shown;
    };
    const Case cases[] = {
        {3, "3 backdrop "}, {2, "2 backdrop "}, {1, "1 backdrop "}, {0, "fight backdrop "}, {4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        prepare->SwitchImage(c.index);
        // No frame has been stepped, so time is not frozen yet and the scale reads 10.
        EXPECT_EQ(Picture(), std::string(c.shown) + "scale 10");
    }
}

TEST_F(PrepareToFightTest, OtherIndicesChangeNothing) {
    for (int index : {7, 5, -1}) {
        SCOPED_TRACE(index);
        // Puts up a known picture before every index, so each one is tested against the same
        // state.
        prepare->SwitchImage(2);
        prepare->SwitchImage(index);
        EXPECT_EQ(Picture(), "2 backdrop scale 10");
    }
}

TEST_F(PrepareToFightTest, TheBackdropFadesOverFadeDurationRealSeconds) {
    Run(3.3);
    Run(0.01);  // the fight banner is up and the fade has begun
    EXPECT_NEAR(backGround->color.a, 0.5f, 0.01f);
    EXPECT_NEAR(backGround->color.r, 0.14f, 1e-5f);
    EXPECT_NEAR(backGround->color.g, 0.14f, 1e-5f);
    EXPECT_NEAR(backGround->color.b, 0.14f, 1e-5f);
    // Half of the 1 s fade halves the alpha: 0.5 * (1 - 0.5) = 0.25.
    Run(0.5);
    EXPECT_NEAR(backGround->color.a, 0.25f, 0.01f);
    Run(0.6);
    // The routine ends without a last colour change: the final frame's alpha stays.
    const float last = backGround->color.a;
    // About 1.1 s into a 1 s fade the alpha is nearly zero but need not be exactly zero, hence a
    // limit rather than an equality.
    EXPECT_LT(last, 0.01f);
    Run(0.5);
    EXPECT_FLOAT_EQ(backGround->color.a, last);
}

}  // namespace
