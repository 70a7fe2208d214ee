#pragma once
// The three difficulty levels a battle is fought at, and the names the player reads. The display
// names are also what best times are recorded under (see BestTimeKey.h).

#include <array>
#include <optional>
#include <string_view>

enum class Difficulty : int {
    xingzhe = 0,  // "行者"
    rusheng = 1,  // "入圣"
    qitian = 2,   // "齐天"
};

inline constexpr std::array<Difficulty, 3> kAllDifficulties{Difficulty::xingzhe, Difficulty::rusheng,
                                                            Difficulty::qitian};

inline constexpr std::string_view DifficultyDisplayName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::xingzhe:
            return "行者";
        case Difficulty::rusheng:
            return "入圣";
        case Difficulty::qitian:
            return "齐天";
    }
    return "";
}

// The level a display name stands for; nothing for a name outside the table.
inline constexpr std::optional<Difficulty> DifficultyFromDisplayName(std::string_view name) {
    for (Difficulty d : kAllDifficulties) {
        if (DifficultyDisplayName(d) == name) return d;
    }
    return std::nullopt;
}
