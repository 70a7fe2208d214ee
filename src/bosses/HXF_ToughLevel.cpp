/*
 * Turns a constant grid of numbers into one dictionary per level, then lets a selection overwrite
 * the current fields from the matching dictionary. The key list drives both halves: the
 * constructor fills by it and Apply copies by it, so a value reaches its field only when its key
 * is listed.
 */
#include "bosses/HXF_ToughLevel.h"

#include <array>

#include "bosses/ToughLevelTable.h"

namespace {

using Field = tough_level::Field<HXF_ToughLevel>;
using T = HXF_ToughLevel;

// The order must match kValues row for row. Row 12, xiaPiZhan, reads 46, 60, 80, so selecting 入圣
// sets xiaPiZhan_damage to 60.
constexpr std::array<Field, 14> kFields = {{
    {"maxHealth", &T::maxHealth},
    {"maxGuard", &T::maxGuard},
    {"fallAttack1", &T::fallAttack1_damage},
    {"fallAttack2", &T::fallAttack2_damage},
    {"gouQuan", &T::gouQuan_damage},
    {"kick", &T::kick_damage},
    {"baDaoZhan", &T::baDaoZhan_damage},
    {"duanYeZhan", &T::duanYeZhan_damage},
    {"zhongCai", &T::zhongCai_damage},
    {"zhiQuan", &T::zhiQuan_damage},
    {"huXiao1", &T::huXiao1_damage},
    {"huXiao2", &T::huXiao2_damage},
    {"xiaPiZhan", &T::xiaPiZhan_damage},
    {"shangLiaoZhan", &T::shangLiaoZhan_damage},
}};

// Values per key, in key order: 行者, 入圣, 齐天.
constexpr std::array<std::array<int, 3>, 14> kValues = {{
    {1000, 1600, 2200},
    {20, 20, 30},
    {60, 90, 120},
    {60, 90, 120},
    {20, 30, 45},
    {10, 15, 19},
    {90, 120, 150},
    {50, 80, 110},
    {50, 70, 100},
    {50, 90, 120},
    {20, 30, 45},
    {20, 30, 45},
    {46, 60, 80},
    {50, 70, 90},
}};

}  // namespace

// Fills the dictionaries without touching the current fields; their in-class defaults have to
// equal column 0 for the unselected state to mean 行者.
HXF_ToughLevel::HXF_ToughLevel() {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const std::string key(kFields[i].key);
        xingzhe_DamageDict[key] = kValues[i][0];
        rusheng_DamageDict[key] = kValues[i][1];
        qitian_DamageDict[key] = kValues[i][2];
    }
}

void HXF_ToughLevel::SetToughLevel_xingzhe() {
    currentToughLevel = ToughLevel::xingzhe;
    // The explicit T is needed since the span parameter cannot be deduced from an array.
    tough_level::Apply<T>(*this, kFields, xingzhe_DamageDict);
}

void HXF_ToughLevel::SetToughLevel_rusheng() {
    currentToughLevel = ToughLevel::rusheng;
    tough_level::Apply<T>(*this, kFields, rusheng_DamageDict);
}

void HXF_ToughLevel::SetToughLevel_qitian() {
    currentToughLevel = ToughLevel::qitian;
    tough_level::Apply<T>(*this, kFields, qitian_DamageDict);
}
