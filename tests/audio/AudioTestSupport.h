#pragma once
// What the audio tests share: a headless world with the silent audio output, clips of a given
// length, and a recorder of what a sound channel was raised with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "shell/EventChannels.h"
#include "support/TestWorld.h"

namespace audio_test {

// A quiet tone of `seconds`, named.
inline platform::AudioClip Clip(const std::string& name, float seconds = 0.5f) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * platform::AudioClip::kFrequency), 0.1f);
    return platform::AudioClip::FromMono(name, samples);
}

// Records the clip names a channel carries, in order ("" for a raise without a clip).
struct ChannelRecorder {
    std::vector<std::string> names;
    explicit ChannelRecorder(AudioEvent& channel) {
        channel.onEventRaised.AddListener(this, &ChannelRecorder::On);
    }
    static void On(ChannelRecorder* self, platform::AudioClip* clip) {
        self->names.push_back(clip != nullptr ? clip->name() : std::string());
    }
};

struct FloatRecorder {
    std::vector<float> values;
    explicit FloatRecorder(FloatEventSO& channel) {
        channel.OnEventRaised.AddListener(this, &FloatRecorder::On);
    }
    static void On(FloatRecorder* self, float v) { self->values.push_back(v); }
};

class AudioWorldTest : public platform::testing::WorldTest {
  protected:
    AudioWorldTest() {
        audio = &world.EmplaceSystem<platform::AudioSystem>(
            platform::AudioSettings{.output = platform::AudioOutput::Silent});
        platform::Random::Seed(7);
    }
    // The channels of a fixture die before the world: its objects go first.
    void TearDown() override { world.DestroyEverything(); }
    platform::AudioSystem* audio = nullptr;
};

}  // namespace audio_test
