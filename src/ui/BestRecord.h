#pragma once
// The menu's best-time block of one boss: for the difficulty pointed at, its record line when there
// is a best time (with the "best" caption), or the "have a try" caption when there is none. The
// two other difficulties' lines are hidden.
//
// EachLevel_Record, on each record line, writes the best time of the boss and the pointed
// difficulty into its text two frames after it is shown: the menu shows the line first and writes
// the pointed difficulty only afterwards, in the same call.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Object;
class Text;
}  // namespace platform

class CombatRecord;

class BestRecord : public platform::Component {
  public:
    CombatRecord* combatRecord = nullptr;
    platform::Ref<platform::Object> haveATry;    // shown when there is no record
    platform::Ref<platform::Object> bestRecord;  // shown when there is one
    platform::Ref<platform::Object> xingzhe_record;
    platform::Ref<platform::Object> rusheng_record;
    platform::Ref<platform::Object> qitian_record;

    // 1 行者, 2 入圣, 3 齐天; any other level hides every line.
    void Show_Best_Record(int levelIndex);
};

class EachLevel_Record : public platform::Component {
  public:
    CombatRecord* combatRecord = nullptr;
    platform::Ref<platform::Text> TimeSpend;

  protected:
    void OnEnable() override;

  private:
    platform::Routine ShowAfterTwoFrames();
};
