#pragma once
// The menu's boss choice: a boss button opens the difficulty panel for that boss (its picture and
// its best-time block shown, the other bosses' hidden, the three difficulty buttons told the boss);
// the panel's back button returns to the boss list; a difficulty pointed at asks the shown boss's
// best-time block for that level's line.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Object;
class Text;
}  // namespace platform

class CombatRecord;
class LongPressToBegin;

class MenuManager : public platform::Component {
  public:
    platform::Ref<LongPressToBegin> xingzhe_longPressToBegin;
    platform::Ref<LongPressToBegin> rusheng_longPressToBegin;
    platform::Ref<LongPressToBegin> qitian_longPressToBegin;
    platform::Ref<platform::Object> chooseDiffculty;  // the difficulty panel
    platform::Ref<platform::Object> repeatBattle;     // the boss list
    platform::Ref<platform::Object> daSheng_BossRecord;
    platform::Ref<platform::Object> hXF_BossRecord;
    platform::Ref<platform::Object> guangZhi_BossRecord;
    platform::Ref<platform::Object> daShengCanQu_picture;
    platform::Ref<platform::Object> tigerPioneer_picture;
    platform::Ref<platform::Object> guangZhi_picture;

    // Boss index 1..3; another index still switches the panels but shows no boss.
    void SetBoss(int bossIndex);
    void BackToChooseBoss();
    void Show_Best_Record_by_menuManager(int levelIndex);
};

// Shows the chosen boss's name (the combat record's) each time it is shown.
class GetBossName : public platform::Component {
  public:
    platform::Ref<platform::Text> bossNameText;  // its own, taken on creation
    CombatRecord* combatRecord = nullptr;

  protected:
    void OnCreate() override;
    void OnEnable() override;
};
