#pragma once
// The battle statistics shown on the result panel. One instance lives for the whole program: the
// first one created becomes Instance() and survives scene changes; copies in scenes loaded later
// destroy themselves on creation. Other components increment the counters directly.

#include <cstdint>

#include "platform/core/Component.h"

class UIManager;

class CountManager : public platform::Component {
  public:
    // The live instance, or nullptr (also from the moment it is destroyed).
    static CountManager* Instance() {
        return instance_ != nullptr && !instance_->IsDestroyed() ? instance_ : nullptr;
    }

    UIManager* uIManager = nullptr;  // set in the scene; not used here
    std::int32_t ballCount = 0;
    std::int32_t cumulativeHarm = 0;
    std::int32_t maximumDamagePerShot = 0;
    std::int32_t criticalHitDamage = 0;
    std::int32_t cumulativeInjury = 0;
    std::int32_t medicineCount = 0;
    std::int32_t drinkCount = 0;
    std::int32_t perfectDodgeCount = 0;
    std::int32_t parryCount = 0;
    std::int32_t fourBallHeavyATKCount = 0;
    std::int32_t fashu1_Count = 0;
    std::int32_t fashu2_Count = 0;
    std::int32_t fashu3_Count = 0;
    std::int32_t fashu4_Count = 0;
    std::int32_t jingPoCount = 0;

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    static inline CountManager* instance_ = nullptr;  // cleared in OnDestroy
};
