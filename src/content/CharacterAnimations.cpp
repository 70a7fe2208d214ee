/*
 * Derives lists of animation files from the battle table and loads one battle's list through the
 * shared library.
 */
#include "content/CharacterAnimations.h"

#include <algorithm>

#include "content/Battles.h"
#include "platform/animation/ControllerLibrary.h"

namespace content {

std::span<const std::string_view> BattleAnimationFiles(std::string_view boss) {
    const BattleDefinition* battle = FindBattle(boss);
    return battle != nullptr ? battle->fighters : std::span<const std::string_view>{};
}

// Keeps the first occurrence of each name, so the player's file, shared by the rows, appears once
// and table order is kept.
std::vector<std::string_view> AnimationFilesTheGameNeeds() {
    std::vector<std::string_view> files;
    for (const BattleDefinition& battle : Battles()) {
        for (std::string_view file : battle.fighters) {
            if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
        }
    }
    if (std::find(files.begin(), files.end(), kTarosAnimation) == files.end())
        files.push_back(kTarosAnimation);
    return files;
}

// Stops at the first failure. An unknown boss has an empty list, so nothing is loaded and the
// answer is nullopt, as on success.
std::optional<platform::AnimationLoadError> LoadBattleAnimations(std::string_view boss) {
    for (std::string_view file : BattleAnimationFiles(boss)) {
        const platform::ControllerLoadResult loaded = platform::ControllerLibrary::Shared().Load(file);
        if (!loaded) return loaded.error;
    }
    return std::nullopt;
}

}  // namespace content
