/*
 * Checks that clips turned into WAV bytes decode to the same sound, and that damaged or
 * unsupported bytes are refused with a readable reason. Bytes come from WriteWav through a real
 * file in a per-test folder, or from ToWavBytes in memory, and both go to DecodeWav. The tests
 * read and patch header fields at fixed offsets, so they depend on the writer putting "fmt " at
 * byte 12, "data" at 36 and the samples from 44 on.
 */
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/audio/SynthMix.h"
#include "platform/audio/SynthOscillator.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Little-endian. Only the top byte is widened to unsigned before its shift, because a value of 128
// or more moved up 24 bits would not fit a signed int. The caller must make sure that at + 3 is
// still inside b.
std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint32_t Read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8;
}
std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

class WavFileTest : public ::testing::Test {
  protected:
    // Built while the fixture is constructed, when gtest has already set the current test. The
    // test name in the path keeps tests of one run out of each other's folders.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("qitian_wav_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(WavFileTest, AWrittenFileHasAPcmHeaderAndReadsBackTheSameSound) {
    synth::Signal tone = synth::Tone(synth::Wave::Sine, 440.0f, 0.75f);
    synth::Scale(tone, 0.8f);
    const AudioClip clip = AudioClip::FromMono("tone", tone);
    const auto path = (dir / "tone.wav").string();
    ASSERT_TRUE(clip.WriteWav(path));

    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    // Fatal on purpose: the reads below index without checks and need the whole header. For 0.75 s
    // at 44100 Hz that is 33075 samples, so 44 + 66150 = 66194 bytes.
    ASSERT_EQ(bytes.size(), 44u + 2u * tone.size());
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, hence the 8.
    EXPECT_EQ(Read32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Tag(bytes, 12), "fmt ");
    EXPECT_EQ(Read16(bytes, 20), 1u);      // PCM
    EXPECT_EQ(Read16(bytes, 22), 1u);      // mono
    EXPECT_EQ(Read32(bytes, 24), 44100u);  // rate
    EXPECT_EQ(Read32(bytes, 28), 88200u);  // bytes per second
    EXPECT_EQ(Read16(bytes, 34), 16u);     // bits
    EXPECT_EQ(Tag(bytes, 36), "data");
    EXPECT_EQ(Read32(bytes, 40), 2u * tone.size());

    std::string error;
    const std::optional<AudioClip> back = DecodeWav(bytes, "back", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->samples(), clip.samples());
    EXPECT_FLOAT_EQ(back->length(), 0.75f);
    // Compared with the clip's own floats and not with tone, because making the clip already
    // rounded the tone to 16 bits.
    const std::vector<float> got = back->ToFloats(), made = clip.ToFloats();
    float peak = 0.0f, worst = 0.0f;
    for (std::size_t i = 0; i < tone.size(); ++i) {
        peak = std::max(peak, std::abs(got[i]));
        worst = std::max(worst, std::abs(got[i] - made[i]));
    }
    EXPECT_NEAR(peak, 0.8f, 0.001f);
    // 16-bit in the clip and in the file: the file holds exactly the clip's samples.
    EXPECT_EQ(worst, 0.0f);
}

TEST_F(WavFileTest, StereoRoundTripKeepsTheSides) {
    const std::vector<float> left(100, 0.5f), right(100, -0.25f);
    const AudioClip clip = AudioClip::FromStereo("sides", left, right);
    const std::optional<AudioClip> back = DecodeWav(clip.ToWavBytes(), "sides");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->channels(), 2);
    EXPECT_EQ(back->samples(), 100u);
    // The floats are interleaved, left first, while samples() counts one per pair: 100, not 200.
    // Different values on the two sides make a swap or a mix visible.
    EXPECT_NEAR(back->ToFloats()[0], 0.5f, 1e-4f);
    EXPECT_NEAR(back->ToFloats()[1], -0.25f, 1e-4f);
}

TEST_F(WavFileTest, BrokenOrForeignFilesAreRefusedWithAReason) {
    const std::vector<float> samples(50, 0.1f);
    const std::vector<std::uint8_t> good = AudioClip::FromMono("x", samples).ToWavBytes();
    // Patches a copy, low byte first, so good stays whole for the next case. 48000 is 0xBB80 and
    // goes in as 80 BB 00 00.
    auto with = [&](std::size_t at, std::uint32_t value, int width) {
        std::vector<std::uint8_t> b = good;
        for (int i = 0; i < width; ++i)
            b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return b;
    };
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // Each case has one defect, so the reason can be matched. Fifty mono samples make 144 bytes;
    // cut at 60, the header still promises 100 data bytes but 16 are there. Writing 'x' at 36
    // turns "data" into "xata".
    const Case cases[] = {
        {{}, "RIFF"},
        {std::vector<std::uint8_t>(good.begin(), good.begin() + 60), "past the end"},
        {with(24, 48000, 4), "48000 Hz"},
        {with(22, 3, 2), "3 channels"},
        {with(34, 8, 2), "8 bits"},
        {with(36, 'x', 1), "no data chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DecodeWav(c.bytes, "bad", &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(WavFileTest, AnUnwritablePathIsReported) {
    LogCapture log;
    const AudioClip clip = AudioClip::FromMono("lost", std::vector<float>(10, 0.1f));
    // The folders "no" and "such" do not exist and WriteWav does not make them; the warning has to
    // carry the clip's name.
    EXPECT_FALSE(clip.WriteWav((dir / "no" / "such" / "dir.wav").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "lost"));
}

}  // namespace
}  // namespace platform
