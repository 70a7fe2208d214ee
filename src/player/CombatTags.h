/*
 * Holds the spelling of each combat tag in one place, for code that compares an object's tag. Data
 * uses them to recognise the player's blows, light hits and the arena's outside. Case matters in
 * these comparisons.
 */
#pragma once
// Object tags with a combat meaning, compared exactly.

#include <string_view>

namespace combat_tags {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kParry = "parry";
inline constexpr std::string_view kSolidStone = "solidStone";
inline constexpr std::string_view kDing = "ding";
inline constexpr std::string_view kLightAttack = "lightAttack";
inline constexpr std::string_view kFlourish = "flourish";
inline constexpr std::string_view kHeavyAttack = "heavyAttack";
inline constexpr std::string_view kDownKick = "downKick";
inline constexpr std::string_view kOutside = "Outside";
}  // namespace combat_tags
