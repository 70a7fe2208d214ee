/*
 * Drives the voice mixer by hand, one block at a time, and reads the interleaved output or the
 * voice state after each step. Start places a clip in a fixed pool and returns a handle; Render
 * mixes and moves time on, while Advance only moves time. Voices are controlled singly through
 * handles or together through their owner number. Gain changes glide over a block, so tests of
 * settled levels render one block before measuring. Constant clips make each output sample equal
 * to the sum of the gains at work.
 */
#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Clips keep 16-bit samples: a mix is exact to within a step of that per voice.
constexpr float kStep = 1.0f / 32768.0f;

// A flat clip lets any output sample be checked without regard to the position it came from.
AudioClip Constant(float value, std::size_t frames, const char* name = "c") {
    return AudioClip::FromMono(name, std::vector<float>(frames, value));
}

// Gives each test a fresh pool of eight voices and room for one block of output.
class VoiceMixerTest : public ::testing::Test {
  protected:
    VoiceMixer voices{8};
    // Two floats per frame, left then right, so Render may be asked for at most 64 frames.
    std::vector<float> out = std::vector<float>(2 * 64);
    void Render(std::size_t frames, float master = 1.0f) { voices.Render(out.data(), frames, master); }
};

TEST_F(VoiceMixerTest, AMonoVoiceSoundsOnBothSidesAtItsGain) {
    voices.Start(Constant(0.5f, 100), {.scale = 0.5f, .volume = 0.8f, .owner = 1});
    Render(10);
    // Sample, scale and volume multiply: 0.5 * 0.5 * 0.8 = 0.2. Index 19 is the right side of the
    // tenth and last frame.
    EXPECT_FLOAT_EQ(out[0], 0.2f);
    EXPECT_FLOAT_EQ(out[1], 0.2f);
    EXPECT_FLOAT_EQ(out[19], 0.2f);
}

TEST_F(VoiceMixerTest, StereoVoicesKeepTheirSidesAndVoicesAdd) {
    const std::vector<float> left(10, 0.3f), right(10, -0.1f);
    voices.Start(AudioClip::FromStereo("s", left, right), {.owner = 1});
    voices.Start(Constant(0.1f, 10), {.oneShot = true, .owner = 2});
    Render(4);
    // Left is 0.3 + 0.1 and right is -0.1 + 0.1; two voices allow two quantization steps of error.
    EXPECT_NEAR(out[0], 0.4f, 2 * kStep);
    EXPECT_NEAR(out[1], 0.0f, 2 * kStep);
}

TEST_F(VoiceMixerTest, MasterGainScalesTheMixAndTheOutputIsClipped) {
    struct Case {
        float master;
        float expected;
    };
    // The last case reaches 0.25 * 10 = 2.5 and is clipped to 1.
    const Case cases[] = {{1.0f, 0.25f}, {0.1f, 0.025f}, {0.0f, 0.0f}, {10.0f, 1.0f}};
    for (const Case& c : cases) {
        // A new mixer per case keeps the voice's position and gain from carrying over to the next.
        VoiceMixer mixer(2);
        mixer.Start(Constant(0.25f, 100), {.owner = 1});
        mixer.Render(out.data(), 8, c.master);
        EXPECT_FLOAT_EQ(out[4], c.expected) << c.master;
    }
}

TEST_F(VoiceMixerTest, AGroupsGainScalesOnlyTheVoicesOfThatGroup) {
    // Music at -20 dB (0.1), effects at +6 dB (about 2), a voice of no group, all under the master.
    const GroupGains groups{1.0f, 0.1f, 2.0f};
    voices.Start(Constant(0.5f, 200), {.owner = 1, .group = MixerGroup::Music});
    voices.Start(Constant(0.1f, 200), {.owner = 2, .group = MixerGroup::Effects});
    voices.Start(Constant(0.01f, 200), {.owner = 3});
    voices.Render(out.data(), 16, 0.5f, groups);  // the first block glides to the group levels
    voices.Render(out.data(), 8, 0.5f, groups);
    // Music gives 0.5 * 0.1 = 0.05, effects 0.1 * 2 = 0.2 and the ungrouped voice 0.01; half of
    // their sum is 0.13.
    EXPECT_NEAR(out[4], 0.5f * (0.5f * 0.1f + 0.1f * 2.0f + 0.01f), 3 * kStep);
    // The level moves: the next blocks glide to it and hold it.
    const GroupGains quieter{1.0f, 0.0f, 1.0f};
    voices.Render(out.data(), 16, 1.0f, quieter);
    voices.Render(out.data(), 8, 1.0f, quieter);
    // Music is now silent and effects are at unity, which leaves 0.1 and 0.01.
    EXPECT_NEAR(out[4], 0.1f + 0.01f, 3 * kStep);
    // A voice started while the group is at its level starts there, without a glide from unity.
    VoiceMixer fresh(2);
    // Rendering without voices lets the group levels settle before the voice starts.
    fresh.Render(out.data(), 4, 1.0f, groups);
    fresh.Start(Constant(0.5f, 100), {.owner = 1, .group = MixerGroup::Music});
    fresh.Render(out.data(), 4, 1.0f, groups);
    // Even the first frame is at 0.5 * 0.1; a glide from unity would start near 0.5.
    EXPECT_NEAR(out[0], 0.05f, kStep);
}

TEST_F(VoiceMixerTest, AVoiceEndsAtItsLengthAndLoopingOnesWrap) {
    const VoiceHandle once = voices.Start(Constant(0.5f, 10), {.owner = 1});
    const VoiceHandle looped = voices.Start(Constant(0.25f, 10), {.loop = true, .owner = 2});
    Render(16);
    EXPECT_FLOAT_EQ(out[2 * 9], 0.75f);   // both
    EXPECT_FLOAT_EQ(out[2 * 10], 0.25f);  // the looped one alone, from its start again
    EXPECT_FALSE(voices.IsActive(once));
    // A finished voice reports position 0, so the position alone cannot tell an ended voice from
    // one just started.
    EXPECT_EQ(voices.Position(once), 0);
    EXPECT_TRUE(voices.IsActive(looped));
    // 16 frames through a 10-frame loop leave it at frame 6.
    EXPECT_EQ(voices.Position(looped), 6);
}

TEST_F(VoiceMixerTest, AdvanceMovesPositionsLikeRenderWithoutSound) {
    const VoiceHandle once = voices.Start(Constant(0.5f, 1000), {.owner = 1});
    const VoiceHandle looped = voices.Start(Constant(0.5f, 1000), {.loop = true, .owner = 2});
    voices.Advance(999);
    EXPECT_EQ(voices.Position(once), 999);
    // Frame 999 is the last of the clip and still to be played, so the voice ends only with the
    // next step.
    EXPECT_TRUE(voices.IsActive(once));
    voices.Advance(1);
    EXPECT_FALSE(voices.IsActive(once));
    voices.Advance(2500);
    // 999 + 1 + 2500 = 3500 frames, which is three whole loops and 500 more.
    EXPECT_EQ(voices.Position(looped), 500);
}

TEST_F(VoiceMixerTest, PausedVoicesHoldTheirPlaceAndSeekStaysInside) {
    const VoiceHandle v = voices.Start(Constant(0.5f, 100), {.owner = 1});
    voices.Advance(10);
    voices.SetPaused(v, true);
    voices.Advance(50);
    EXPECT_EQ(voices.Position(v), 10);
    EXPECT_TRUE(voices.IsPaused(v));
    // A paused voice stays active but does not count as sounding.
    EXPECT_FALSE(voices.OwnerSounding(1));
    Render(4);
    EXPECT_EQ(out[0], 0.0f);
    voices.SetPaused(v, false);
    voices.Seek(v, 40);
    EXPECT_EQ(voices.Position(v), 40);
    voices.Seek(v, 5000);
    // Past the end, a seek stops at the last of the 100 frames; before the start, at frame 0.
    EXPECT_EQ(voices.Position(v), 99);
    voices.Seek(v, -3);
    EXPECT_EQ(voices.Position(v), 0);
}

TEST_F(VoiceMixerTest, ReusingAHandleRestartsItsSlotAndOldHandlesGoStale) {
    const VoiceHandle first = voices.Start(Constant(0.5f, 100), {.owner = 1});
    voices.Advance(30);
    const VoiceHandle second = voices.Start(Constant(0.1f, 100), {.owner = 1}, first);
    EXPECT_EQ(second.index, first.index);
    // Both handles share an index, yet the old one is dead: a handle stands for one play, not for
    // the slot.
    EXPECT_FALSE(voices.IsActive(first));
    EXPECT_EQ(voices.Position(second), 0);
    // The restart replaced the old voice, so the owner does not hold two.
    EXPECT_EQ(voices.activeCount(), 1u);
    // Another owner's handle is never taken over.
    const VoiceHandle other = voices.Start(Constant(0.1f, 100), {.owner = 2}, second);
    EXPECT_NE(other.index, second.index);
}

TEST_F(VoiceMixerTest, AFullPoolGivesUpItsOldestOneShot) {
    VoiceMixer small(3);
    const VoiceHandle line = small.Start(Constant(0.1f, 100), {.owner = 1});
    const VoiceHandle shot1 = small.Start(Constant(0.1f, 100), {.oneShot = true, .owner = 1});
    const VoiceHandle shot2 = small.Start(Constant(0.1f, 100), {.oneShot = true, .owner = 1});
    const VoiceHandle shot3 = small.Start(Constant(0.1f, 100), {.oneShot = true, .owner = 1});
    EXPECT_TRUE(shot3.valid());
    // The pool is full, so the fourth start takes the slot of the earliest one-shot. The line is
    // older still but keeps its place, since only one-shots give way.
    EXPECT_EQ(shot3.index, shot1.index);
    EXPECT_FALSE(small.IsActive(shot1));
    EXPECT_TRUE(small.IsActive(shot2));
    EXPECT_TRUE(small.IsActive(line));

    VoiceMixer lines(1);
    lines.Start(Constant(0.1f, 100), {.owner = 1});
    // With no one-shot to give up, a full pool refuses the new voice and returns an invalid
    // handle.
    EXPECT_FALSE(lines.Start(Constant(0.1f, 100), {.owner = 2}).valid());
    EXPECT_FALSE(lines.Start(AudioClip(), {.owner = 3}).valid());
}

TEST_F(VoiceMixerTest, OwnerWideVolumePauseAndStop) {
    voices.Start(Constant(0.5f, 100), {.owner = 1});
    voices.Start(Constant(0.5f, 100), {.scale = 0.5f, .oneShot = true, .owner = 1});
    voices.Start(Constant(0.5f, 100), {.owner = 2});
    // Reaches both voices of owner 1, the one-shot included.
    voices.SetOwnerVolume(1, 0.0f);
    Render(64);  // the gain glides to the new volume over one block
    Render(4);
    EXPECT_FLOAT_EQ(out[0], 0.5f);  // owner 2 alone
    voices.StopOwner(2);
    EXPECT_FALSE(voices.OwnerSounding(2));
    voices.SetOwnerPaused(1, true);
    EXPECT_FALSE(voices.OwnerSounding(1));
    voices.SetOwnerPaused(1, false);
    // 68 of the 100 frames have been rendered, so the voices of owner 1 still have sound left to
    // resume.
    EXPECT_TRUE(voices.OwnerSounding(1));
}

TEST_F(VoiceMixerTest, VolumeChangesGlideAcrossABlock) {
    voices.Start(Constant(1.0f, 1000), {.volume = 0.0f, .owner = 1});
    voices.SetOwnerVolume(1, 1.0f);
    // The gain climbs from 0 to 1 over the 64 frames: near 0 at the first, about 0.5 at frame 32
    // and 1 at the last.
    Render(64);
    EXPECT_LT(out[0], 0.05f);
    EXPECT_GT(out[2 * 32], 0.45f);
    EXPECT_LT(out[2 * 32], 0.55f);
    EXPECT_NEAR(out[2 * 63], 1.0f, kStep);
}

TEST_F(VoiceMixerTest, FinishedVoicesHandTheirSamplesBack) {
    AudioClip clip = Constant(0.5f, 10);
    std::weak_ptr<const AudioClipData> watch = clip.shared();
    voices.Start(clip, {.owner = 1});
    // Drops the test's own reference, so that only the mixer can be keeping the samples.
    clip = AudioClip();
    EXPECT_FALSE(watch.expired());  // the voice keeps the samples alive
    voices.Advance(10);
    std::vector<std::shared_ptr<const AudioClipData>> finished;
    // Room for every voice in the pool, so collecting the finished clips need not allocate.
    finished.reserve(voices.voiceCount());
    voices.TakeFinished(finished);
    ASSERT_EQ(finished.size(), 1u);
    finished.clear();
    // The samples die when the caller clears the list, not when the voice ends, so the caller
    // chooses where the memory is freed.
    EXPECT_TRUE(watch.expired());
}

// A clip of `frames` frames at `value`, whose samples are made only when read.
AudioClip Later(float value, std::size_t frames) {
    // The lambda copies its values because it runs after this function has returned. The frame
    // count is given up front, so a clip knows its length before it has samples.
    return AudioClip::Later("later", 1, frames,
                            [=] { return std::vector<std::int16_t>(frames, AudioClip::Quantize(value)); });
}

TEST_F(VoiceMixerTest, AClipNotMadeWhenPlayedIsSkippedNotPlayedLate) {
    const AudioClip clip = Later(0.5f, 30);
    const VoiceHandle voice = voices.Start(clip, {.owner = 1});
    ASSERT_TRUE(voice.valid());
    EXPECT_TRUE(voices.IsActive(voice));
    Render(10);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(voices.Position(voice), 10);  // it keeps time like a sounding voice
    // Asking for the data is what makes the samples.
    clip.data();                            // the samples arrive while it plays
    ASSERT_TRUE(clip.ready());
    Render(10);
    // Coming in now would start the sound 10 frames into the clip; the play stays silent to its
    // end instead.
    EXPECT_EQ(*std::max_element(out.begin(), out.begin() + 20), 0.0f);  // and it stays silent
    EXPECT_EQ(voices.Position(voice), 20);
    // Brings the total to 35 frames, past the clip's 30, so the voice ends inside this block.
    Render(15);
    EXPECT_FALSE(voices.IsActive(voice));  // ending at the clip's length
    for (std::size_t i = 0; i < 2 * 15; ++i)
        EXPECT_EQ(out[i], 0.0f) << i;
    // The next play of the clip, now made, sounds.
    voices.Start(clip, {.owner = 1});
    Render(4);
    EXPECT_NEAR(out[0], 0.5f, 1e-4f);
}

TEST_F(VoiceMixerTest, ASilentVoiceLoopsAndAdvancesLikeASoundingOne) {
    const AudioClip made = Later(0.25f, 24);
    made.data();
    const VoiceHandle sounding = voices.Start(made, {.loop = true, .owner = 1});
    const VoiceHandle silent = voices.Start(Later(0.25f, 24), {.loop = true, .owner = 2});
    // The uneven sizes wrap the 24-frame loop at different places: positions go 10, 6, 13, 19. The
    // last block is longer than the clip itself.
    for (std::size_t frames : {10u, 20u, 7u, 30u}) {
        Render(frames);
        EXPECT_EQ(voices.Position(silent), voices.Position(sounding)) << frames;
        EXPECT_TRUE(voices.IsActive(silent));
    }
    voices.Advance(13);
    EXPECT_EQ(voices.Position(silent), voices.Position(sounding));
    // The buffer still holds the last rendered block, since Advance writes no output.
    EXPECT_NEAR(out[0], 0.25f, 1e-4f);  // only the made one is heard
}

TEST_F(VoiceMixerTest, SixteenBitSamplesMixAtTheirValue) {
    // Two interleaved stereo frames. Samples are divided by 32768, so -32768 gives exactly -1
    // while 32767 falls just short of 1.
    const std::vector<std::int16_t> pcm = {16384, -8192, 32767, -32768};
    voices.Start(AudioClip::FromInt16("pcm", pcm, 2), {.owner = 1});
    Render(2);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], -0.25f);
    EXPECT_NEAR(out[2], 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(out[3], -1.0f);
}

}  // namespace
}  // namespace platform
