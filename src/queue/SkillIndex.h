#pragma once
// The ball kinds (object tags of the balls) and the skill index each one plays. Indices 6..10 come
// only from parry presses.

#include <array>
#include <string_view>

namespace skill {

inline constexpr std::string_view kSlash = "slash";
inline constexpr std::string_view kStand = "stand";
inline constexpr std::string_view kJab = "jab";
inline constexpr std::string_view kDing = "ding";
inline constexpr std::string_view kSolidStone = "solidStone";

inline constexpr std::array<std::string_view, 10> kTagsByIndex = {
    "slash",       "stand",       "jab",         "ding",        "solidStone",
    "slashGuard1", "slashGuard2", "standGuard1", "standGuard2", "jabGuard2"};

// 1..10 for a known tag, 0 otherwise.
constexpr int IndexOf(std::string_view tag) {
    for (std::size_t i = 0; i < kTagsByIndex.size(); ++i) {
        if (kTagsByIndex[i] == tag) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace skill
