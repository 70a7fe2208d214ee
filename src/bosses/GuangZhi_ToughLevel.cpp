/*
 * Keeps the numbers of all levels in one constant grid and spreads its columns into a dictionary
 * per level. Selecting a level records it and copies its dictionary into the current fields
 * through the shared Apply.
 */
#include "bosses/GuangZhi_ToughLevel.h"

#include <array>

#include "bosses/ToughLevelTable.h"

namespace {

using Field = tough_level::Field<GuangZhi_ToughLevel>;
using T = GuangZhi_ToughLevel;

// Row i here pairs with row i of kValues, so both change together: row 5, heavyAtkFinal, gives 80,
// 100 or 160.
constexpr std::array<Field, 8> kFields = {{
    {"maxHealth", &T::maxHealth},
    {"maxGuard", &T::maxGuard},
    {"upAtk", &T::upAtk_damage},
    {"downAtk", &T::downAtk_damage},
    {"heavyAtk", &T::heavyAtk_damage},
    {"heavyAtkFinal", &T::heavyAtkFinal_damage},
    {"dashAtk", &T::dashAtk_damage},
    {"distanceAtk", &T::distanceAtk_damage},
}};

// Values per key, in key order: 行者, 入圣, 齐天.
constexpr std::array<std::array<int, 3>, 8> kValues = {{
    {800, 1200, 1600},
    {15, 15, 20},
    {30, 40, 49},
    {30, 40, 49},
    {30, 40, 45},
    {80, 100, 160},
    {60, 80, 100},
    {10, 15, 20},
}};

}  // namespace

// No level is applied here, so the fields keep their in-class defaults, which must match the first
// column.
GuangZhi_ToughLevel::GuangZhi_ToughLevel() {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const std::string key(kFields[i].key);
        xingzhe_DamageDict[key] = kValues[i][0];
        rusheng_DamageDict[key] = kValues[i][1];
        qitian_DamageDict[key] = kValues[i][2];
    }
}

void GuangZhi_ToughLevel::SetToughLevel_xingzhe() {
    currentToughLevel = ToughLevel::xingzhe;
    // T is spelled out because an array does not deduce to Apply's span parameter.
    tough_level::Apply<T>(*this, kFields, xingzhe_DamageDict);
}

void GuangZhi_ToughLevel::SetToughLevel_rusheng() {
    currentToughLevel = ToughLevel::rusheng;
    tough_level::Apply<T>(*this, kFields, rusheng_DamageDict);
}

void GuangZhi_ToughLevel::SetToughLevel_qitian() {
    currentToughLevel = ToughLevel::qitian;
    tough_level::Apply<T>(*this, kFields, qitian_DamageDict);
}
