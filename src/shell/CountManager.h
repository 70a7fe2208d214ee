#pragma once
// The battle statistics shown on the result panel. One instance lives for the whole program: the
// first one created becomes Instance() and survives scene changes; copies in scenes loaded later
// destroy themselves on creation. Other components increment the counters directly.
//
// Each battle counts from zero: the new-game channel (raised as every battle scene has loaded)
// zeroes the ten counters the result panel shows, as the first frame does. The spell and jingPo
// counters run on for the whole program.

#include <cstdint>

#include "platform/core/Component.h"

class UIManager;
class VoidEvent;

class CountManager : public platform::Component {
  public:
    // The live instance, or nullptr (also from the moment it is destroyed).
    static CountManager* Instance() {
        return instance_ != nullptr && !instance_->IsDestroyed() ? instance_ : nullptr;
    }

    UIManager* uIManager = nullptr;     // set in the scene; not used here
    VoidEvent* newGameEvent = nullptr;  // listened to while enabled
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

    // Zeroes the counters of one battle (ballCount .. fourBallHeavyATKCount).
    void NewGame();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    static inline CountManager* instance_ = nullptr;  // cleared in OnDestroy
};
