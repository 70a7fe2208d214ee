#pragma once
// GuangZhi's difficulty applier, on the boss's root object: on creation it copies the difficulty
// table's current health, guard and hit damages onto the boss's record and hit areas. It runs
// before the scene loader raises the new-game channel, which then fills health and guard from
// these maxima.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Attack;
class Data;
class GuangZhi_ToughLevel;

class GuangZhi_SetData : public platform::Component {
  public:
    // The difficulty table asset.
    GuangZhi_ToughLevel* guangZhi_ToughLevel = nullptr;
    platform::Ref<Data> data;
    // The hit areas, set in the scene.
    platform::Ref<Attack> upAtk;
    platform::Ref<Attack> downAtk;
    platform::Ref<Attack> heavyAtk;
    platform::Ref<Attack> heavyAtkFinal;
    platform::Ref<Attack> dashAtk;
    platform::Ref<Attack> distanceAtk;

    void SetNewData();

  protected:
    void OnCreate() override;
};
