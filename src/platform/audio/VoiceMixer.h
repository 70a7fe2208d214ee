#pragma once
// The voices that sound at one time and their mix into stereo output.
//
// A voice plays one clip from a position, at a gain, once or looping. Voices belong to an owner
// (a line); a line's own clip and its one-shots are all voices of that line. The pool is a fixed
// size chosen at start: starting and mixing voices allocates nothing. When every voice is busy, a
// new one takes over the oldest one-shot.
//
// Not thread-safe by itself: the AudioSystem holds a lock around every call, the audio thread's
// Render included. The samples of a voice that ended are handed back to the main thread
// (TakeFinished) so that memory is never freed on the audio thread.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace platform {

struct VoiceHandle {
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t index = kNone;
    std::uint32_t generation = 0;
    bool valid() const { return index != kNone; }
};

struct VoiceStart {
    // The voice's gain is scale × volume: the line's volume and, for one-shots, their own scale.
    float scale = 1.0f;
    float volume = 1.0f;
    bool loop = false;
    bool oneShot = false;
    std::uint32_t owner = 0;
    // The mixer group the voice sounds through; its level scales the voice at every mix.
    MixerGroup group = MixerGroup::Master;
};

class VoiceMixer {
  public:
    explicit VoiceMixer(std::size_t voiceCount);

    std::size_t voiceCount() const { return voices_.size(); }
    std::size_t activeCount() const;

    // Starts `clip` from its beginning. A clip whose samples are not made yet starts a silent voice
    // that keeps time like a sounding one, to its end: it never starts sounding later. `reuse`, if it still
    // names a voice of the same owner, is restarted in place (the line's own voice keeps its slot). An
    // invalid handle when the clip is empty or no voice could be had.
    VoiceHandle Start(const AudioClip& clip, const VoiceStart& start, VoiceHandle reuse = {});

    // Playing or paused.
    bool IsActive(VoiceHandle handle) const;
    bool IsPaused(VoiceHandle handle) const;
    // Frames into the clip; 0 for a voice that is not active.
    std::int64_t Position(VoiceHandle handle) const;
    // Moves within the clip (kept inside it).
    void Seek(VoiceHandle handle, std::int64_t frame);
    void SetPaused(VoiceHandle handle, bool paused);
    void SetLoop(VoiceHandle handle, bool loop);
    void Stop(VoiceHandle handle);

    void StopOwner(std::uint32_t owner);
    void SetOwnerVolume(std::uint32_t owner, float volume);
    void SetOwnerPaused(std::uint32_t owner, bool paused);
    // Any voice of the owner active and not paused.
    bool OwnerSounding(std::uint32_t owner) const;

    // Mixes `frames` stereo frames into `stereo` (overwritten): each voice at its gain times its
    // group's, the sum scaled by `masterGain` and kept in [-1, 1]. Gain changes glide over the
    // block instead of stepping, so fades and level moves do not crackle.
    void Render(float* stereo, std::size_t frames, float masterGain,
                const GroupGains& groupGains = kUnityGroupGains);
    // Moves every playing voice on by `frames` without producing sound: the silent output.
    void Advance(std::int64_t frames);

    // Moves the samples held by voices that ended into `out`, which must have room for voiceCount()
    // more entries so that nothing is allocated.
    void TakeFinished(std::vector<std::shared_ptr<const AudioClipData>>& out);

  private:
    struct Voice {
        // Null for a voice whose clip was not made when it started: it plays silently.
        std::shared_ptr<const AudioClipData> clip;
        std::int64_t frame = 0;
        std::int64_t frames = 0;
        float scale = 1.0f;
        float volume = 1.0f;
        float appliedGain = 1.0f;
        std::uint32_t owner = 0;
        MixerGroup group = MixerGroup::Master;
        std::uint32_t generation = 0;
        std::uint64_t serial = 0;  // start order, for taking over the oldest one-shot
        bool active = false;
        bool paused = false;
        bool loop = false;
        bool oneShot = false;
    };

    Voice* Find(VoiceHandle handle);
    const Voice* Find(VoiceHandle handle) const;
    Voice* FreeVoice();
    void MixVoice(Voice& voice, float* stereo, std::size_t frames, float groupGain);
    static void AdvanceVoice(Voice& voice, std::int64_t frames);

    std::vector<Voice> voices_;
    GroupGains lastGroupGains_ = kUnityGroupGains;
    std::uint64_t serial_ = 0;
};

}  // namespace platform
