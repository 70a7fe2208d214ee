#pragma once
// Clips kept by name, so that a sound is synthesized once and then shared:
//
//   AudioClip ring = AudioClipCache::Shared().GetOrMake("parry_ring", [] { return MakeParryRing(); });
//
// Clips stay in the order they were first made, so every sound of the game can be listed (and
// written out to listen to). Main thread only.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioClipCache {
  public:
    // The cache kept in Assets, shared by everything that makes sounds; Assets::Clear empties it.
    static AudioClipCache& Shared();

    // The clip under `name`; made with `make` the first time. A clip made without a name takes the
    // cache's name. An empty result is kept too (with a warning), so a broken recipe is not re-run
    // every time it is asked for.
    AudioClip GetOrMake(std::string_view name, const std::function<AudioClip()>& make);
    // Stores or replaces the clip under `name`.
    AudioClip Put(std::string_view name, AudioClip clip);
    bool Contains(std::string_view name) const { return index_.contains(std::string(name)); }
    // The clip under `name`; an empty clip if there is none.
    AudioClip Find(std::string_view name) const;

    std::size_t size() const { return clips_.size(); }
    // Name and clip in the order they were first stored.
    const std::vector<std::pair<std::string, AudioClip>>& clips() const { return clips_; }
    void Clear();

  private:
    std::vector<std::pair<std::string, AudioClip>> clips_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace platform
