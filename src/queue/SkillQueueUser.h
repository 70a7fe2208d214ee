#pragma once
// What the skill-ball queue reads from and calls on the fighter it serves: three state flags it
// reads, one it clears, and the two parry-combo calls. The player character implements it.

class SkillQueueUser {
  public:
    virtual ~SkillQueueUser() = default;

    bool canCombo = false;
    bool isAttack = false;
    bool isLightAttack = false;
    bool allowPress = true;

    // comboType: 1 slash, 2 stand, 3 jab.
    virtual void BeginFirstCombo(int comboType) = 0;
    virtual void ComfirmCombo(int comboType) = 0;
};
