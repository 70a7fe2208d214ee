#pragma once
// DaSheng's difficulty applier, on the boss's root object: on creation it copies the difficulty
// table's current health, guard and the keyed hit damages onto the boss's record and hit areas.
// Both jab wind-ups take the "prejab" value; the hit areas without a key (and the table's "flower")
// keep their authored damage. It runs before the scene loader raises the new-game channel, which
// then fills health and guard from these maxima.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Attack;
class Data;
class DaSheng_ToughLevel;

class DaSheng_SetData : public platform::Component {
  public:
    using Area = platform::Ref<Attack>;

    platform::Ref<Data> data;
    // The hit areas, set in the scene.
    Area slash, heavyAttack2, heavyAttack3, normalSlash, slashGuard1, standGuard1, standGuard2;
    Area prejab, prejab2, jab;
    Area tr2_sweep_1, tr2_sweep_2, tr2_sweep_3, tr2_sweep_4, tr2_sweep_5, tr2_sweep_6, tr2_sweep_7,
        tr2_sweep_8, tr2_sweep_9;
    Area tr2_slash_1, tr2_slash_2, tr2_slash_3, tr2_slash_4, tr2_slash_5;
    Area tr2_upatk_1, tr2_upatk_2, tr2_upatk_3, tr2_upatk_4;
    Area tr2_jab_1, tr2_jab_2, tr2_jab_3, tr2_jab_4, tr2_jab_5;
    Area tr2_flourish_1, tr2_flourish_2, tr2_flourish_3, tr2_flourish_4;
    Area tr2_distanceatk_1;
    Area tr2_downkick_1, tr2_downkick_2, tr2_downkick_3;
    Area tr2_frontkick_1, tr2_frontkick_2, tr2_frontkick_3;
    Area tr2_frontpunch_1, tr2_frontpunch_2;
    Area tr2_stand_1, tr2_stand_2;
    // The difficulty table asset.
    DaSheng_ToughLevel* daSheng_ToughLevel = nullptr;

    void SetNewData();

  protected:
    void OnCreate() override;
};
