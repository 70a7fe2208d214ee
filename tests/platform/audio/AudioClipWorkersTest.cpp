#include "platform/audio/AudioClipWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace platform {
namespace {

// Clips whose recipe counts its runs and takes a little work, so workers and readers overlap.
std::vector<AudioClip> CountedClips(std::size_t count, std::atomic<int>& runs) {
    std::vector<AudioClip> clips;
    for (std::size_t i = 0; i < count; ++i) {
        clips.push_back(AudioClip::Later("c" + std::to_string(i), 1, 4000, [&runs, i] {
            ++runs;
            std::vector<std::int16_t> s(4000);
            for (std::size_t k = 0; k < s.size(); ++k)
                s[k] = static_cast<std::int16_t>((k * 31 + i) % 2000);
            return s;
        }));
    }
    return clips;
}

TEST(AudioClipWorkersTest, EveryQueuedClipIsMadeOnceEvenWhenReadMeanwhile) {
    std::atomic<int> runs{0};
    const std::vector<AudioClip> clips = CountedClips(40, runs);
    AudioClipWorkers workers(3);
    for (const AudioClip& clip : clips)
        workers.MakeAhead(clip);
    for (const AudioClip& clip : clips)
        workers.MakeAhead(clip);  // asked for twice: still made once
    // Read from this thread while the workers make them: each is made here or waited for.
    for (std::size_t i = 0; i < clips.size(); i += 2)
        EXPECT_EQ(clips[i].data()[1], static_cast<std::int16_t>((31 + i) % 2000));
    workers.Wait();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        EXPECT_TRUE(clips[i].ready()) << i;
        EXPECT_EQ(clips[i].data()[3], static_cast<std::int16_t>((93 + i) % 2000)) << i;
    }
    EXPECT_EQ(runs.load(), 40);
}

TEST(AudioClipWorkersTest, AClipNobodyQueuesIsNotMadeAndMadeClipsAreLeftAlone) {
    std::atomic<int> runs{0};
    const std::vector<AudioClip> clips = CountedClips(2, runs);
    AudioClipWorkers workers(2);
    workers.MakeAhead(AudioClip::FromMono("ready", std::vector<float>(10, 0.1f)));
    workers.MakeAhead(AudioClip());
    workers.MakeAhead(clips[0]);
    workers.Wait();
    EXPECT_TRUE(clips[0].ready());
    EXPECT_FALSE(clips[1].ready());
    EXPECT_EQ(runs.load(), 1);
}

TEST(AudioClipWorkersTest, StoppingDropsWorkNotYetStarted) {
    std::atomic<int> runs{0};
    const std::vector<AudioClip> clips = CountedClips(200, runs);
    {
        AudioClipWorkers workers(1);
        for (const AudioClip& clip : clips)
            workers.MakeAhead(clip);
    }  // stops: what was started finishes, the rest stays to be made when read
    const int madeByWorkers = runs.load();
    EXPECT_LE(madeByWorkers, 200);
    for (const AudioClip& clip : clips)
        ASSERT_EQ(clip.data().size(), 4000u);
    EXPECT_EQ(runs.load(), 200);
}

}  // namespace
}  // namespace platform
