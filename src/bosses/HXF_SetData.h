#pragma once
// The Tiger Vanguard's difficulty applier, on the boss's root object: on creation it copies the
// difficulty table's current health, guard and hit damages onto the boss's record and hit areas,
// each hit area taking the table field of its own name. It runs before the scene loader raises the
// new-game channel, which then fills health and guard from these maxima.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Attack;
class Data;
class HXF_ToughLevel;

class HXF_SetData : public platform::Component {
  public:
    // The difficulty table asset.
    HXF_ToughLevel* hXF_ToughLevel = nullptr;
    platform::Ref<Data> data;
    // The hit areas, set in the scene.
    platform::Ref<Attack> fallAttack1;
    platform::Ref<Attack> fallAttack2;
    platform::Ref<Attack> gouQuan;
    platform::Ref<Attack> kick;
    platform::Ref<Attack> baDaoZhan;
    platform::Ref<Attack> duanYeZhan;
    platform::Ref<Attack> zhongCai;
    platform::Ref<Attack> zhiQuan;
    platform::Ref<Attack> huXiao1;
    platform::Ref<Attack> huXiao2;
    platform::Ref<Attack> xiaPiZhan;
    platform::Ref<Attack> shangLiaoZhan;

    void SetNewData();

  protected:
    void OnCreate() override;
};
