#pragma once
// Loaded animation controllers, by file name, so that every character of a kind shares one.
// The library itself is a data asset: ControllerLibrary::Shared() lives in platform::Assets.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/ControllerLoader.h"

namespace platform {

class ControllerLibrary {
  public:
    static ControllerLibrary& Shared();

    // Where the files are; "assets/animation" until set.
    void SetDirectory(std::filesystem::path directory);
    const std::filesystem::path& directory() const { return directory_; }

    // "player" or "player.json". A good file is read once and then answered from the cache; a bad
    // one is read again on the next request (so a fixed file is picked up) and its error is logged.
    ControllerLoadResult Load(std::string_view name);
    bool IsLoaded(std::string_view name) const;
    void Clear() { cache_.clear(); }

  private:
    static std::string FileName(std::string_view name);

    std::filesystem::path directory_ = "assets/animation";
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache_;
};

}  // namespace platform
