/*
 * Drives the enemy's sound cues and checks which clips reach the effects and voice channels, and
 * when. SetUp builds a boss with its record and its cues, and Wire gives the clips of a list names
 * that end in their index. RunFrozen starts a freeze together with its sound routine, steps the
 * world and stamps each new clip with real time, which the freeze tests compare with their
 * expected timeline. The other tests call the cues directly and read the two recorders.
 */
#include "audio/EnemyAudio.h"

#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "player/Data.h"

namespace {

using audio_test::Clip;

class EnemyAudioTest : public audio_test::AudioWorldTest {
  protected:
    AudioEvent fx, voice;
    audio_test::ChannelRecorder fxHeard{fx}, voiceHeard{voice};
    EnemyAudio* cues = nullptr;
    Data* data = nullptr;

    void SetUp() override {
        platform::Object& boss = world.CreateObject("boss");
        world.BeginBuild();
        data = &boss.AddComponent<Data>();
        cues = &boss.AddComponent<EnemyAudio>();
        Wire(*cues);
        world.EndBuild();
        Step();
    }

    void Wire(EnemyAudio& e) {
        e.enemyAudioEvent = &fx;
        e.enemyVoiceAudioEvent = &voice;
        e.dodge = Clip("dodge");
        e.behit = {Clip("hit0"), Clip("hit1"), Clip("hit2")};
        e.behit_voice = {Clip("voice0"), Clip("voice1"), Clip("voice2")};
        e.dead = Clip("dead");
        e.fashu_tttb_success = Clip("tttb");
        e.fashu_dss_hit = Clip("dssHit");
        e.fashu_dss_continue = Clip("dssContinue");
        e.fashu_dss_break = Clip("dssBreak");
        e.player_die = {Clip("line0"), Clip("line1")};
    }

    // Real seconds after `from` at which each named clip was heard on enemy effects.
    std::vector<std::pair<std::string, double>> timeline;
    // The boss's record freezes it for `frozenSeconds` (real time) and the scene's wiring of its
    // freeze calls PlayOnFrozenAudio.
    void RunFrozen(double frozenSeconds, double runSeconds) {
        data->frozeDuration = static_cast<float>(frozenSeconds);
        data->Frozen();
        ASSERT_TRUE(data->isFrozen);
        // Taken before the cue starts, and in unscaled time, so that slow motion does not change
        // what a timeline entry means.
        const double start = platform::Time::unscaledTime;
        cues->PlayOnFrozenAudio();
        std::size_t seen = 0;
        // Stamps only names not stamped before: `seen` counts those already in the timeline. A
        // clip therefore carries the time of the frame in which it was first noticed.
        auto collect = [&] {
            for (; seen < fxHeard.names.size(); ++seen)
                timeline.emplace_back(fxHeard.names[seen], platform::Time::unscaledTime - start);
        };
        // The first cue is raised inside PlayOnFrozenAudio itself, so collecting before any step
        // stamps it at exactly 0.
        collect();
        while (platform::Time::unscaledTime - start < runSeconds) {
            Step();
            collect();
        }
    }
};

TEST_F(EnemyAudioTest, TheCountReachesTwoOnTheTwentiethTickAndFiveAfterTheFiftyFirst) {
    float c = 0.0f;
    int continueTick = 0, endTick = 0;
    for (int tick = 1; tick <= 60; ++tick) {
        // Summed step by step because float rounding decides the tick: the second threshold is
        // first met on tick 51, not on tick 50 as exact tenths would give.
        c += EnemyAudio::kFrozenTick;
        if (continueTick == 0 && c >= EnemyAudio::kFrozenContinueAt) continueTick = tick;
        if (endTick == 0 && c >= EnemyAudio::kFrozenGiveUpAt) endTick = tick;
    }
    EXPECT_EQ(continueTick, 20);
    EXPECT_EQ(endTick, 51);
}

TEST_F(EnemyAudioTest, ImmobilizedForThreeSeconds) {
    RunFrozen(3.0, 6.0);
    ASSERT_EQ(timeline.size(), 3u);
    EXPECT_EQ(timeline[0].first, "dssHit");
    EXPECT_NEAR(timeline[0].second, 0.0, 1e-9);
    EXPECT_EQ(timeline[1].first, "dssContinue");
    EXPECT_NEAR(timeline[1].second, 2.0, 0.03);
    EXPECT_EQ(timeline[2].first, "dssBreak");
    // The record ends the freeze in its frame tick, before the routines of that frame: the 30th
    // tick already sees it.
    EXPECT_NEAR(timeline[2].second, 3.0, 0.03);
    EXPECT_TRUE(log.Contains("破定音效"));
}

TEST_F(EnemyAudioTest, SlowMotionDoesNotStretchTheTicks) {
    // At this scale a tick measured in game time would last a full real second. The break at 1.1
    // shows eleven ticks of 0.1 real seconds instead.
    platform::Time::timeScale = 0.1f;
    RunFrozen(1.0, 3.0);
    ASSERT_EQ(timeline.size(), 2u);
    EXPECT_EQ(timeline[1].first, "dssBreak");
    EXPECT_NEAR(timeline[1].second, 1.1, 0.03);
}

struct FreezeCase {
    double frozen;
    std::vector<std::string> heard;
    double lastAt;
};

TEST_F(EnemyAudioTest, FreezeLengthsAndWhatFollows) {
    const FreezeCase cases[] = {
        {0.05, {"dssHit", "dssBreak"}, 0.1},                 // ended before the first tick
        {1.95, {"dssHit", "dssBreak"}, 2.0},                 // ended before the continue cue
        {5.05, {"dssHit", "dssContinue", "dssBreak"}, 5.1},  // seen on the 51st tick
        {6.0, {"dssHit", "dssContinue"}, 2.0},               // given up: no break cue at all
        {9.0, {"dssHit", "dssContinue"}, 2.0},
    };
    for (const FreezeCase& c : cases) {
        timeline.clear();
        // RunFrozen stamps the recorder's names from index 0, so names left from the last case
        // would enter this timeline again.
        fxHeard.names.clear();
        // Two seconds beyond the freeze leave room for a late break cue, which the given-up cases
        // must not produce, and let the freeze end before the next case starts.
        RunFrozen(c.frozen, c.frozen + 2.0);
        std::vector<std::string> names;
        for (const auto& [n, at] : timeline)
            names.push_back(n);
        EXPECT_EQ(names, c.heard) << "frozen " << c.frozen;
        ASSERT_FALSE(timeline.empty());
        EXPECT_NEAR(timeline.back().second, c.lastAt, 0.04) << "frozen " << c.frozen;
    }
}

TEST_F(EnemyAudioTest, TheBreakCueEndsAPendingRoutine) {
    data->frozeDuration = 10.0f;
    data->Frozen();
    cues->PlayOnFrozenAudio();
    Step(100);
    cues->PlayBreakFrozenAudio();
    // Drops the cues heard so far, the break cue included, so that a name heard in the next six
    // seconds could only come from a routine still running.
    fxHeard.names.clear();
    tw.StepSeconds(6.0);
    EXPECT_TRUE(fxHeard.names.empty());
}

TEST_F(EnemyAudioTest, ImpactsAndVoicesShareOneRecentPickQueue) {
    cues->maxNonRepeat = 1;
    int last = -1;
    for (int i = 0; i < 200; ++i) {
        fxHeard.names.clear();
        if (i % 2 == 0)
            cues->PlayHurtAudio();
        else
            cues->PlayHurtVoiceAudio();
        ASSERT_EQ(fxHeard.names.size(), 1u);
        // The last character of a clip's name is its list index: "hit2" and "voice2" both give 2.
        // Comparing indices shows that an impact bars the voice of the same index and the reverse.
        const int index = fxHeard.names[0].back() - '0';
        ASSERT_EQ(cues->_playedIndices.size(), 1u);
        EXPECT_EQ(cues->_playedIndices[0], index);
        if (i > 0) {
            EXPECT_NE(index, last);
        }
        last = index;
    }
}

TEST_F(EnemyAudioTest, ImpactsNeverRepeatWithOneAndMayWithZero) {
    for (int maxNonRepeat : {1, 0}) {
        cues->maxNonRepeat = maxNonRepeat;
        cues->_playedIndices.clear();
        fxHeard.names.clear();
        for (int i = 0; i < 300; ++i)
            cues->PlayHurtAudio();
        int repeats = 0;
        for (std::size_t i = 1; i < fxHeard.names.size(); ++i)
            repeats += fxHeard.names[i] == fxHeard.names[i - 1] ? 1 : 0;
        if (maxNonRepeat == 1) {
            EXPECT_EQ(repeats, 0);
        } else {
            EXPECT_GT(repeats, 30);
        }
    }
}

TEST_F(EnemyAudioTest, TheOtherCues) {
    cues->PlayDodgeAudio();
    cues->PlayKnockOutAudio();
    EXPECT_EQ(fxHeard.names, (std::vector<std::string>{"dodge", "tttb"}));
    fxHeard.names.clear();
    // Each death raises two clips: a random impact on enemy effects and the death clip on the
    // voice line.
    for (int i = 0; i < 50; ++i)
        cues->PlayDieAudio();
    EXPECT_EQ(fxHeard.names.size(), 50u);
    for (const std::string& n : fxHeard.names)
        EXPECT_EQ(n.substr(0, 3), "hit");
    EXPECT_EQ(voiceHeard.names, std::vector<std::string>(50, "dead"));
    voiceHeard.names.clear();
    cues->PlayLineWhenPlayerDie();
    ASSERT_EQ(voiceHeard.names.size(), 1u);
    EXPECT_EQ(voiceHeard.names[0].substr(0, 4), "line");
    cues->player_die.clear();
    cues->PlayLineWhenPlayerDie();
    EXPECT_EQ(voiceHeard.names.size(), 1u);
}

// The controller's hurt voice comes inside the blow that the hit area answers with an impact on
// enemy effects; on the voice line the voice is not replaced by it.
TEST_F(EnemyAudioTest, TheControllersHurtVoiceIsHeardBesideTheImpact) {
    cues->maxNonRepeat = 1;
    // A cast across from one interface to the other, which works only because the object behind
    // the instance implements both.
    IBossVoice* voiceCue = dynamic_cast<IBossVoice*>(IEnemyAudio::Instance());
    ASSERT_NE(voiceCue, nullptr);
    voiceCue->PlayBeHitVoice();
    cues->PlayHurtAudio();
    ASSERT_EQ(voiceHeard.names.size(), 1u);
    EXPECT_EQ(voiceHeard.names[0].substr(0, 5), "voice");
    ASSERT_EQ(fxHeard.names.size(), 1u);
    EXPECT_EQ(fxHeard.names[0].substr(0, 3), "hit");
    // One queue for both: the impact's index is not the voice's.
    EXPECT_NE(fxHeard.names[0].back(), voiceHeard.names[0].back());
}

TEST_F(EnemyAudioTest, ADuplicateRemovesItself) {
    EXPECT_EQ(EnemyAudio::Instance(), cues);
    EnemyAudio& second = world.CreateObject("second").AddComponent<EnemyAudio>();
    const platform::Ref<EnemyAudio> duplicate(&second);
    // The reference already counts as empty before any frame has run, so the duplicate is treated
    // as gone at once.
    EXPECT_FALSE(duplicate);
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(EnemyAudio::Instance(), cues);
    EXPECT_EQ(cues->data.Get(), data);
}

}  // namespace
