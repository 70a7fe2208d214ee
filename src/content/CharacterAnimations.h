#pragma once
// The animation files (assets/animation/<name>.json) the game's characters are made of, and which
// of them each battle needs (its row of the battle table, content/Battles.h, names its fighters).
// Starting a battle, `qitian --check-assets` and `qitian --sheet` all read that one list, so a file
// the game needs can never be missing unnoticed.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/animation/ControllerLoader.h"

namespace content {

inline constexpr std::string_view kPlayerAnimation = "player";
inline constexpr std::string_view kGuangZhiAnimation = "guangzhi";
inline constexpr std::string_view kTigerPioneerAnimation = "tiger";
inline constexpr std::string_view kDaShengAnimation = "dasheng";
// The sparring adept of the main and guide scenes.
inline constexpr std::string_view kTarosAnimation = "taros";

// The files of the fighters of the battle against `boss` ("guangzhi"), the player's first; empty
// for a battle that does not exist yet.
std::span<const std::string_view> BattleAnimationFiles(std::string_view boss);

// Every file the game needs: those of all the battles that exist, and the sparring adept's.
std::vector<std::string_view> AnimationFilesTheGameNeeds();

// Loads the files of the battle against `boss` through the shared ControllerLibrary (whose folder
// must be set), so the fighters built next find them there. The first that does not load is the
// answer; nullopt when all do.
std::optional<platform::AnimationLoadError> LoadBattleAnimations(std::string_view boss);

}  // namespace content
