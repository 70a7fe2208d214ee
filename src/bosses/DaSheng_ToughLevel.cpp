/*
 * Holds the boss's numbers for three difficulty levels and switches between them. The constructor
 * spreads kValues over three dictionaries, one per level, using the keys in kFields. A
 * SetToughLevel_ method then records the level and applies its dictionary to the table's members.
 * Row i of kValues belongs to entry i of kFields, so a key added, removed or moved in one needs
 * the same change in the other, and both sizes have to match.
 */
#include "bosses/DaSheng_ToughLevel.h"

#include <array>

#include "bosses/ToughLevelTable.h"

namespace {

using Field = tough_level::Field<DaSheng_ToughLevel>;
using T = DaSheng_ToughLevel;

// The keys in the order the dictionaries are filled and the levels applied.
constexpr std::array<Field, 29> kFields = {{
    {"maxHealth", &T::maxHealth},
    {"maxGuard", &T::maxGuard},
    {"slash", &T::slash},
    {"heavyAttack2", &T::heavyAttack2},
    {"heavyAttack3", &T::heavyAttack3},
    {"standGuard1", &T::standGuard1},
    {"slashGuard1", &T::slashGuard1},
    {"normalSlash", &T::normalSlash},
    {"standGuard2", &T::standGuard2},
    {"flower", &T::flower},
    {"prejab", &T::prejab},
    {"jab", &T::jab},
    {"tr2_sweep_1", &T::tr2_sweep_1},
    {"tr2_sweep_8", &T::tr2_sweep_8},
    {"tr2_sweep_9", &T::tr2_sweep_9},
    {"tr2_slash_1", &T::tr2_slash_1},
    {"tr2_slash_4", &T::tr2_slash_4},
    {"tr2_upatk_1", &T::tr2_upatk_1},
    {"tr2_upatk_4", &T::tr2_upatk_4},
    {"tr2_jab_2", &T::tr2_jab_2},
    {"tr2_jab_4", &T::tr2_jab_4},
    {"tr2_flourish_1", &T::tr2_flourish_1},
    {"tr2_flourish_2", &T::tr2_flourish_2},
    {"tr2_flourish_3", &T::tr2_flourish_3},
    {"tr2_downkick_1", &T::tr2_downkick_1},
    {"tr2_frontkick_1", &T::tr2_frontkick_1},
    {"tr2_frontpunch_1", &T::tr2_frontpunch_1},
    {"tr2_stand_2", &T::tr2_stand_2},
    {"tr2_distanceatk_1", &T::tr2_distanceatk_1},
}};

// Values per key, in key order: 行者, 入圣, 齐天.
constexpr std::array<std::array<int, 3>, 29> kValues = {{
    {1400, 2000, 2600}, {20, 20, 30},   {15, 25, 35},   {80, 120, 170}, {90, 130, 180}, {30, 40, 45},
    {30, 40, 45},       {70, 110, 150}, {70, 110, 150}, {5, 15, 25},    {25, 35, 45},   {70, 110, 150},
    {50, 70, 110},      {30, 40, 45},   {30, 40, 45},   {50, 50, 50},   {15, 25, 35},   {15, 30, 40},
    {15, 30, 40},       {10, 20, 45},   {10, 20, 45},   {5, 15, 25},    {5, 15, 25},    {5, 15, 25},
    {15, 30, 45},       {10, 20, 30},   {10, 20, 35},   {30, 40, 45},   {15, 30, 40},
}};

}  // namespace

// Fills the dictionaries only; no level is applied here. For i = 2 the key is "slash" and its row
// {15, 25, 35} puts 15 in the first dictionary, 25 in the second and 35 in the third.
DaSheng_ToughLevel::DaSheng_ToughLevel() {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const std::string key(kFields[i].key);
        xingzhe_DamageDict[key] = kValues[i][0];
        rusheng_DamageDict[key] = kValues[i][1];
        qitian_DamageDict[key] = kValues[i][2];
    }
}

// Changes this table only. The boss's skill lists follow the level at the next SkillRange call,
// but its health, guard and hit damages keep their old values until DaSheng_SetData::SetNewData
// runs again.
void DaSheng_ToughLevel::SetToughLevel_xingzhe() {
    currentToughLevel = ToughLevel::xingzhe;
    tough_level::Apply<T>(*this, kFields, xingzhe_DamageDict);
}

void DaSheng_ToughLevel::SetToughLevel_rusheng() {
    currentToughLevel = ToughLevel::rusheng;
    tough_level::Apply<T>(*this, kFields, rusheng_DamageDict);
}

void DaSheng_ToughLevel::SetToughLevel_qitian() {
    currentToughLevel = ToughLevel::qitian;
    tough_level::Apply<T>(*this, kFields, qitian_DamageDict);
}
