#include "content/CharacterAnimations.h"

#include <algorithm>
#include <array>

#include "platform/animation/ControllerLibrary.h"

namespace content {
namespace {

struct BattleCast {
    std::string_view boss;
    std::array<std::string_view, 2> files;
};

// One entry per battle that can be fought.
constexpr BattleCast kBattleCasts[] = {
    {"guangzhi", {kPlayerAnimation, kGuangZhiAnimation}},
};

}  // namespace

std::span<const std::string_view> BattleAnimationFiles(std::string_view boss) {
    for (const BattleCast& cast : kBattleCasts) {
        if (cast.boss == boss) return cast.files;
    }
    return {};
}

std::vector<std::string_view> AnimationFilesTheGameNeeds() {
    std::vector<std::string_view> files;
    for (const BattleCast& cast : kBattleCasts) {
        for (std::string_view file : cast.files) {
            if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
        }
    }
    return files;
}

std::optional<platform::AnimationLoadError> LoadBattleAnimations(std::string_view boss) {
    for (std::string_view file : BattleAnimationFiles(boss)) {
        const platform::ControllerLoadResult loaded = platform::ControllerLibrary::Shared().Load(file);
        if (!loaded) return loaded.error;
    }
    return std::nullopt;
}

}  // namespace content
