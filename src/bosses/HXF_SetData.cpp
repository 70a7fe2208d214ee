/*
 * Copies the chosen difficulty's numbers onto the boss at creation: maxima into its record, one
 * damage value into each hit area. The record is fetched first because SetNewData writes through
 * it.
 */
#include "bosses/HXF_SetData.h"

#include "bosses/HXF_ToughLevel.h"
#include "player/Attack.h"
#include "player/Data.h"

void HXF_SetData::OnCreate() {
    data = GetComponent<Data>();
    SetNewData();
}

void HXF_SetData::SetNewData() {
    const HXF_ToughLevel* table = hXF_ToughLevel;
    // Without a table the authored values stay as they are.
    if (table == nullptr) return;
    // A missing record skips health and guard only; the hit areas below are still filled.
    if (Data* record = data.Get()) {
        record->maxHealth = static_cast<float>(table->maxHealth);
        record->guard = static_cast<float>(table->maxGuard);
    }
    // Tolerates an area the scene left unset.
    const auto apply = [](const platform::Ref<Attack>& area, int damage) {
        if (Attack* attack = area.Get()) attack->Damage = damage;
    };
    apply(fallAttack1, table->fallAttack1_damage);
    apply(fallAttack2, table->fallAttack2_damage);
    apply(gouQuan, table->gouQuan_damage);
    apply(kick, table->kick_damage);
    apply(baDaoZhan, table->baDaoZhan_damage);
    apply(duanYeZhan, table->duanYeZhan_damage);
    apply(zhongCai, table->zhongCai_damage);
    apply(zhiQuan, table->zhiQuan_damage);
    apply(huXiao1, table->huXiao1_damage);
    apply(huXiao2, table->huXiao2_damage);
    apply(xiaPiZhan, table->xiaPiZhan_damage);
    apply(shangLiaoZhan, table->shangLiaoZhan_damage);
}
