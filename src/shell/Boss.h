#pragma once
// The three bosses, their display names, and the boss index 1..3 (the Boss value + 1) that menu
// events and scene requests carry: 1 DaSheng, 2 the Tiger Vanguard, 3 GuangZhi.

#include <array>
#include <optional>
#include <string_view>

enum class Boss : int {
    DaShengCanQu = 0,  // "大圣残躯"
    TigerPioneer = 1,  // "虎先锋"
    GuangZhi = 2,      // "广智"
};

inline constexpr std::array<Boss, 3> kAllBosses{Boss::DaShengCanQu, Boss::TigerPioneer, Boss::GuangZhi};

inline constexpr std::string_view BossDisplayName(Boss boss) {
    switch (boss) {
        case Boss::DaShengCanQu:
            return "大圣残躯";
        case Boss::TigerPioneer:
            return "虎先锋";
        case Boss::GuangZhi:
            return "广智";
    }
    return "";
}

inline constexpr int BossIndex(Boss boss) {
    return static_cast<int>(boss) + 1;
}

// The boss a menu index names; nothing outside 1..3.
inline constexpr std::optional<Boss> BossFromIndex(int bossIndex) {
    if (bossIndex < 1 || bossIndex > 3) return std::nullopt;
    return static_cast<Boss>(bossIndex - 1);
}

// The boss a display name stands for; nothing for a name outside the table.
inline constexpr std::optional<Boss> BossFromDisplayName(std::string_view name) {
    for (Boss b : kAllBosses) {
        if (BossDisplayName(b) == name) return b;
    }
    return std::nullopt;
}
