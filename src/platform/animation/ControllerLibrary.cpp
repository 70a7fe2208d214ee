/*
 * Caches controllers by file name: Load answers from the map when it can, otherwise reads the file
 * and keeps the controller if it loaded.
 */
#include "platform/animation/ControllerLibrary.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace platform {

ControllerLibrary& ControllerLibrary::Shared() {
    return Assets::Get<ControllerLibrary>("animation/controllers");
}

void ControllerLibrary::SetDirectory(std::filesystem::path directory) {
    // The keys hold no directory, so entries from the old one would answer for files of the new
    // one.
    if (directory != directory_) cache_.clear();
    directory_ = std::move(directory);
}

std::string ControllerLibrary::FileName(std::string_view name) {
    std::string file(name);
    // "player" and "player.json" share one cache entry.
    if (!file.ends_with(".json")) file += ".json";
    return file;
}

ControllerLoadResult ControllerLibrary::Load(std::string_view name) {
    const std::string file = FileName(name);
    auto it = cache_.find(file);
    if (it != cache_.end()) return {it->second, std::nullopt};
    ControllerLoadResult result = LoadAnimatorController(directory_ / file);
    if (result.ok()) {
        cache_.emplace(file, result.controller);
    } else {
        Log::Error("animation: {}", result.error->ToString());
    }
    return result;
}

bool ControllerLibrary::IsLoaded(std::string_view name) const {
    return cache_.find(FileName(name)) != cache_.end();
}

}  // namespace platform
