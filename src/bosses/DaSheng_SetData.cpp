/*
 * Copies the difficulty table's current numbers into the boss's Data record and the Damage of its
 * hit areas. OnCreate does this once, and SetNewData can be called again after the table's level
 * changes. Without a table nothing is written, while a missing record or hit area only skips its
 * own values.
 */
#include "bosses/DaSheng_SetData.h"

#include "bosses/DaSheng_ToughLevel.h"
#include "platform/core/Log.h"
#include "player/Attack.h"
#include "player/Data.h"

void DaSheng_SetData::OnCreate() {
    // Has to come before SetNewData, which reaches the health and guard maxima only through this
    // reference.
    data = GetComponent<Data>();
    SetNewData();
}

void DaSheng_SetData::SetNewData() {
    const DaSheng_ToughLevel* table = daSheng_ToughLevel;
    if (table == nullptr) return;
    platform::Log::Warning("成功设置boss新数值");
    if (Data* record = data.Get()) {
        // Only the two maxima are written, so current health does not move with them here.
        record->maxHealth = static_cast<float>(table->maxHealth);
        record->guard = static_cast<float>(table->maxGuard);
    }
    // An unset area is skipped, so one empty reference does not stop the areas after it from
    // getting their damage.
    const auto apply = [](const Area& area, int damage) {
        if (Attack* attack = area.Get()) attack->Damage = damage;
    };
    apply(slash, table->slash);
    apply(heavyAttack2, table->heavyAttack2);
    apply(heavyAttack3, table->heavyAttack3);
    apply(standGuard1, table->standGuard1);
    apply(slashGuard1, table->slashGuard1);
    apply(normalSlash, table->normalSlash);
    apply(standGuard2, table->standGuard2);
    apply(prejab, table->prejab);
    apply(prejab2, table->prejab);
    apply(jab, table->jab);
    apply(tr2_sweep_1, table->tr2_sweep_1);
    apply(tr2_sweep_8, table->tr2_sweep_8);
    apply(tr2_sweep_9, table->tr2_sweep_9);
    apply(tr2_slash_1, table->tr2_slash_1);
    apply(tr2_slash_4, table->tr2_slash_4);
    apply(tr2_upatk_1, table->tr2_upatk_1);
    apply(tr2_upatk_4, table->tr2_upatk_4);
    apply(tr2_jab_2, table->tr2_jab_2);
    apply(tr2_jab_4, table->tr2_jab_4);
    apply(tr2_flourish_1, table->tr2_flourish_1);
    apply(tr2_flourish_2, table->tr2_flourish_2);
    apply(tr2_flourish_3, table->tr2_flourish_3);
    apply(tr2_downkick_1, table->tr2_downkick_1);
    apply(tr2_frontkick_1, table->tr2_frontkick_1);
    apply(tr2_frontpunch_1, table->tr2_frontpunch_1);
    apply(tr2_stand_2, table->tr2_stand_2);
    apply(tr2_distanceatk_1, table->tr2_distanceatk_1);
}
