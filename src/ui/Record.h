#pragma once
// The record block of the result panel: each time it is shown it plays its animations (the
// difficulty, the time, the background, and half a game second later the new-record sign) and
// writes the battle's difficulty. Whether the new-record sign is visible at all is the battle
// timer's decision (TimeManager shows or hides its new-record objects).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

class CombatRecord;

class Record : public platform::Component {
  public:
    static constexpr float kNewRecordDelaySeconds = 0.5f;  // game seconds

    platform::Ref<platform::Text> currentBossDifficulty;
    platform::Ref<platform::Text> timeSpeed;  // authored; nothing writes it
    platform::Ref<platform::Animator> toughAnim;
    platform::Ref<platform::Animator> timeAnim;
    platform::Ref<platform::Animator> newRecordAnim;
    platform::Ref<platform::Animator> record_background_anim;  // this block's own animator
    std::string backGroundAnimation;
    std::string toughAnimation;
    std::string timeAnimation;
    std::string newRecordAnimation;
    CombatRecord* combatRecord = nullptr;

    // Waits kNewRecordDelaySeconds, then switches the new-record animator on and plays its state.
    platform::Routine PlayNewRecordAnimation();

  protected:
    void OnCreate() override;
    void OnEnable() override;
};
