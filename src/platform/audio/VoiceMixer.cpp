/*
 * Mixes a fixed pool of clip-playing voices into interleaved stereo and hands out handles that
 * pair a slot with its generation. Start fills a slot; Render then mixes it block by block, or
 * Advance moves it on in silence, until it runs out or is stopped. Ending a voice only clears its
 * active flag: the slot keeps its clip until TakeFinished collects it or Start overwrites it.
 * Render also stores the group gains from which Start works out a new voice's first level.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>

namespace platform {

VoiceMixer::VoiceMixer(std::size_t voiceCount) : voices_(std::max<std::size_t>(1, voiceCount)) {}

std::size_t VoiceMixer::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

// Gives the slot only while its generation matches, that is until the next Start there. A voice
// that has ended is still found, so callers that need a playing one test active as well.
VoiceMixer::Voice* VoiceMixer::Find(VoiceHandle handle) {
    if (!handle.valid() || handle.index >= voices_.size()) return nullptr;
    Voice& v = voices_[handle.index];
    return v.generation == handle.generation ? &v : nullptr;
}

const VoiceMixer::Voice* VoiceMixer::Find(VoiceHandle handle) const {
    return const_cast<VoiceMixer*>(this)->Find(handle);
}

// An idle slot wins at once; otherwise the one-shot with the lowest serial gives way, so of
// one-shots with serials 7, 4 and 9 it is 4. Null when all voices are active and none is a
// one-shot.
VoiceMixer::Voice* VoiceMixer::FreeVoice() {
    Voice* oldestOneShot = nullptr;
    for (Voice& v : voices_) {
        if (!v.active) return &v;
        if (v.oneShot && (!oldestOneShot || v.serial < oldestOneShot->serial)) oldestOneShot = &v;
    }
    return oldestOneShot;
}

VoiceHandle VoiceMixer::Start(const AudioClip& clip, const VoiceStart& start, VoiceHandle reuse) {
    if (clip.empty()) return {};
    Voice* v = Find(reuse);
    if (!v || v->owner != start.owner) v = FreeVoice();
    if (!v) return {};
    // A clip whose samples are not made yet plays silently for its whole length: the line keeps
    // time and reads as playing, but the sound is skipped rather than heard late.
    v->clip = clip.ready() ? clip.shared() : nullptr;
    v->frame = 0;
    v->frames = static_cast<std::int64_t>(clip.samples());
    v->scale = start.scale;
    v->volume = start.volume;
    // The group's level as last mixed, so a new voice does not glide in from another gain.
    v->appliedGain = start.scale * start.volume * lastGroupGains_[static_cast<std::size_t>(start.group)];
    v->owner = start.owner;
    v->group = start.group;
    // From here on, handles to the slot's previous voice find nothing, the one passed as reuse
    // included.
    v->generation++;
    v->serial = ++serial_;
    v->active = true;
    v->paused = false;
    v->loop = start.loop;
    v->oneShot = start.oneShot;
    return {static_cast<std::uint32_t>(v - voices_.data()), v->generation};
}

bool VoiceMixer::IsActive(VoiceHandle handle) const {
    const Voice* v = Find(handle);
    return v && v->active;
}

bool VoiceMixer::IsPaused(VoiceHandle handle) const {
    const Voice* v = Find(handle);
    return v && v->active && v->paused;
}

std::int64_t VoiceMixer::Position(VoiceHandle handle) const {
    const Voice* v = Find(handle);
    return v && v->active ? v->frame : 0;
}

void VoiceMixer::Seek(VoiceHandle handle, std::int64_t frame) {
    if (Voice* v = Find(handle); v && v->active) v->frame = std::clamp<std::int64_t>(frame, 0, v->frames - 1);
}

void VoiceMixer::SetPaused(VoiceHandle handle, bool paused) {
    if (Voice* v = Find(handle); v && v->active) v->paused = paused;
}

void VoiceMixer::SetLoop(VoiceHandle handle, bool loop) {
    if (Voice* v = Find(handle)) v->loop = loop;
}

void VoiceMixer::Stop(VoiceHandle handle) {
    if (Voice* v = Find(handle)) v->active = false;
}

void VoiceMixer::StopOwner(std::uint32_t owner) {
    for (Voice& v : voices_)
        if (v.owner == owner) v.active = false;
}

void VoiceMixer::SetOwnerVolume(std::uint32_t owner, float volume) {
    for (Voice& v : voices_)
        if (v.active && v.owner == owner) v.volume = volume;
}

void VoiceMixer::SetOwnerPaused(std::uint32_t owner, bool paused) {
    for (Voice& v : voices_)
        if (v.active && v.owner == owner) v.paused = paused;
}

bool VoiceMixer::OwnerSounding(std::uint32_t owner) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [owner](const Voice& v) { return v.active && !v.paused && v.owner == owner; });
}

void VoiceMixer::MixVoice(Voice& v, float* stereo, std::size_t frames, float groupGain) {
    const float target = v.scale * v.volume * groupGain;
    if (!v.clip) {
        // A silent voice (its clip was not made when it started): time passes, nothing sounds.
        v.appliedGain = target;
        AdvanceVoice(v, static_cast<std::int64_t>(frames));
        return;
    }
    const std::int16_t* samples = v.clip->samples.data();
    // With a mono clip both sides read the same sample, at offset 0.
    const std::int64_t right = v.clip->channels == 2 ? 1 : 0;
    const std::int64_t stride = v.clip->channels;
    // The 16-bit samples turn into [-1, 1] through the gain: one multiply per sample.
    constexpr float kToFloat = 1.0f / 32768.0f;
    // The gain is stepped before each use, so the last frame of a full block lands on the target:
    // 0.5 to 1.0 over 500 frames is 0.001 a frame, before the 16-bit scaling. Render returns early
    // on an empty block, so frames is not zero here.
    const float step = (target - v.appliedGain) * kToFloat / static_cast<float>(frames);
    float gain = v.appliedGain * kToFloat;
    for (std::size_t i = 0; i < frames; ++i) {
        if (v.frame >= v.frames) {
            if (!v.loop) break;
            v.frame = 0;
        }
        gain += step;
        const std::int16_t* frame = samples + v.frame * stride;
        stereo[2 * i] += static_cast<float>(frame[0]) * gain;
        stereo[2 * i + 1] += static_cast<float>(frame[right]) * gain;
        ++v.frame;
    }
    v.appliedGain = target;
    // Settles an end that falls exactly on the block's last frame: a looping voice is left at 0,
    // and a finished one goes inactive without waiting for another block.
    if (v.frame >= v.frames) {
        if (v.loop) {
            v.frame = 0;
        } else {
            v.active = false;
        }
    }
}

void VoiceMixer::AdvanceVoice(Voice& v, std::int64_t frames) {
    v.frame += frames;
    if (v.frame < v.frames) return;
    // A loop keeps the overshoot: at frame 90 of 100, moving on by 30 gives 120 % 100 = 20. The
    // length test guards the modulo against zero.
    if (v.loop && v.frames > 0) {
        v.frame %= v.frames;
    } else {
        v.active = false;
    }
}

void VoiceMixer::Render(float* stereo, std::size_t frames, float masterGain, const GroupGains& groupGains) {
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    lastGroupGains_ = groupGains;
    if (frames == 0) return;
    for (Voice& v : voices_) {
        if (v.active && !v.paused && v.frames > 0)
            MixVoice(v, stereo, frames, groupGains[static_cast<std::size_t>(v.group)]);
    }
    // The sum is scaled before it is clamped, so two voices at 0.8 under a master gain of 0.5 come
    // out at 0.8, unclipped.
    for (std::size_t i = 0; i < 2 * frames; ++i)
        stereo[i] = std::clamp(stereo[i] * masterGain, -1.0f, 1.0f);
}

void VoiceMixer::Advance(std::int64_t frames) {
    if (frames <= 0) return;
    for (Voice& v : voices_) {
        if (v.active && !v.paused) AdvanceVoice(v, frames);
    }
}

void VoiceMixer::TakeFinished(std::vector<std::shared_ptr<const AudioClipData>>& out) {
    for (Voice& v : voices_) {
        // Moving the pointer out leaves the slot's clip null, so one ending is not handed over
        // twice. Once out is at capacity, the remaining clips wait for a later call.
        if (!v.active && v.clip && out.size() < out.capacity()) out.push_back(std::move(v.clip));
    }
}

}  // namespace platform
