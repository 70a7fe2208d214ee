/*
 * Keeps clips in a vector for order and a map from name to position for lookup. GetOrMake stores
 * through Put, so both change in one place. Clips are returned as handles that share their
 * samples.
 */
#include "platform/audio/AudioClipCache.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace platform {

AudioClipCache& AudioClipCache::Shared() {
    return Assets::Get<AudioClipCache>("audio/clips");
}

AudioClip AudioClipCache::GetOrMake(std::string_view name, const std::function<AudioClip()>& make) {
    if (auto it = index_.find(std::string(name)); it != index_.end()) return clips_[it->second].second;
    AudioClip clip = make ? make() : AudioClip();
    if (clip.empty()) Log::Warning("Audio: the recipe for '{}' made an empty clip", name);
    return Put(name, std::move(clip));
}

AudioClip AudioClipCache::Put(std::string_view name, AudioClip clip) {
    if (clip && clip.name().empty()) {
        // Reading the samples runs a pending recipe at once. The span stays valid while FromInt16
        // copies from it, as the old clip is replaced only afterwards.
        const std::span<const std::int16_t> samples = clip.data();
        clip = AudioClip::FromInt16(std::string(name), samples, clip.channels());
    }
    std::string key(name);
    if (auto it = index_.find(key); it != index_.end()) {
        // Replacing keeps the clip's original place in the order.
        clips_[it->second].second = std::move(clip);
        return clips_[it->second].second;
    }
    // The position is taken before the append, and stays right because entries are never removed
    // singly.
    index_.emplace(key, clips_.size());
    clips_.emplace_back(std::move(key), std::move(clip));
    return clips_.back().second;
}

AudioClip AudioClipCache::Find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? AudioClip() : clips_[it->second].second;
}

void AudioClipCache::Clear() {
    clips_.clear();
    index_.clear();
}

}  // namespace platform
