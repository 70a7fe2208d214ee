/*
 * Carries the difficulty table's numbers to the boss's record and hit areas. The record is looked
 * up before SetNewData because that method writes through it; without a table nothing changes.
 */
#include "bosses/GuangZhi_SetData.h"

#include "bosses/GuangZhi_ToughLevel.h"
#include "player/Attack.h"
#include "player/Data.h"

void GuangZhi_SetData::OnCreate() {
    data = GetComponent<Data>();
    SetNewData();
}

void GuangZhi_SetData::SetNewData() {
    const GuangZhi_ToughLevel* table = guangZhi_ToughLevel;
    if (table == nullptr) return;
    if (Data* record = data.Get()) {
        // Only the maximum is written here; current health is left alone.
        record->maxHealth = static_cast<float>(table->maxHealth);
        record->guard = static_cast<float>(table->maxGuard);
    }
    // An unset area is skipped and the others still get their damage.
    const auto apply = [](const platform::Ref<Attack>& area, int damage) {
        if (Attack* attack = area.Get()) attack->Damage = damage;
    };
    apply(upAtk, table->upAtk_damage);
    apply(downAtk, table->downAtk_damage);
    apply(heavyAtk, table->heavyAtk_damage);
    apply(heavyAtkFinal, table->heavyAtkFinal_damage);
    apply(dashAtk, table->dashAtk_damage);
    apply(distanceAtk, table->distanceAtk_damage);
}
