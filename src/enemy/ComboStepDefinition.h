#pragma once
// One combo step in data form: which animation it plays and which flags it raises. The combo state
// plays its own built-in step table; this form is kept for steps authored as data (a guide or a
// tool can play one with Execute and wait with IsFinished).

#include <string>

class Enemy;

namespace platform {
struct Vec2;
}

class ComboStepDefinition {
  public:
    int stepId = 0;
    std::string animStateName;
    std::string animTriggerName;
    bool isAttack = false;
    bool isHeavyAttack = false;
    bool isSpell = false;
    bool isEvade = false;
    bool playAppelAudio = false;  // not used
    bool playDodgeAudio = false;

    // Raises the step's flags on the enemy and starts its animation; `playerDir` is not used.
    void Execute(Enemy& enemy, platform::Vec2 playerDir) const;
    // The animation has left the step's state, or has played it through once.
    bool IsFinished(const Enemy& enemy) const;
    // Lowers every action flag.
    void CleanUp(Enemy& enemy) const;
};
