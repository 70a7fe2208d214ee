#pragma once
// The statistics block of the result panel: the difficulty of the battle and the counters of
// CountManager, filled once when the end of the battle shows the panel (DisplayTimeData).

#include "platform/core/Ref.h"
#include "ui/IBattleData.h"

namespace platform {
class Text;
}

class CombatRecord;

class BattleData : public IBattleData {
  public:
    platform::Ref<platform::Text> currentBossDifficulty;
    platform::Ref<platform::Text> ballCount;
    platform::Ref<platform::Text> cumulativeHarm;
    platform::Ref<platform::Text> maximumDamagePerShot;
    platform::Ref<platform::Text> cumulativeInjury;
    platform::Ref<platform::Text> medicineCount;
    platform::Ref<platform::Text> drinkCount;
    platform::Ref<platform::Text> perfectDodgeCount;
    platform::Ref<platform::Text> parryCount;
    platform::Ref<platform::Text> fourBallCount;  // four-ball techniques: the ball counter / 4
    CombatRecord* combatRecord = nullptr;

    void DisplayTimeData() override;
};
