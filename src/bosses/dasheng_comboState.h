#pragma once
// DaSheng's combo state: never draws the first entry of a skill list, remembers its last 7 draws,
// opens the battle with combo 1 (the slash), waits for super armour to end as well, and between
// steps logs the finished step and turns to the player. Unlike the other bosses each step code
// raises its own flags: the three heavy blows super armour too, the leap and the two evades an
// impulse along the way it faces and the animation bool "isEvade" (which the evade states' script
// lowers again), and the rock solid only `isSpell`.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "enemy/BossComboState.h"

class DaShengCanQu;

// What one of DaSheng's step codes does: its trigger, the flags it raises, and the impulse it adds
// along ±faceDir × appelForce (+1 forwards, -1 backwards, 0 none).
struct DaShengStep {
    std::string_view trigger;
    bool attack = true;
    bool heavy = false;
    bool spell = false;
    bool evade = false;
    int push = 0;

    static constexpr DaShengStep Plain(std::string_view trigger) { return DaShengStep{trigger}; }
    static constexpr DaShengStep Heavy(std::string_view trigger) { return DaShengStep{trigger, true, true}; }
    static constexpr DaShengStep Evade(std::string_view trigger, int push) {
        return DaShengStep{trigger, true, false, false, true, push};
    }
};

class dasheng_comboState final : public BossComboState {
  public:
    static constexpr int kMemorySize = 7;
    static constexpr int kLowestDrawable = 1;
    static constexpr int kFirstCombo = 1;
    static constexpr std::string_view kEvadeBool = "isEvade";

    using Step = DaShengStep;

    // The step table; index 0 is no code.
    static constexpr std::array<Step, 53> kSteps = {{
        Step{"", false},
        Step::Heavy("slash"),                    // 1
        Step::Heavy("heavyAttack2"),             // 2
        Step::Heavy("heavyAttack3"),             // 3
        Step::Plain("standGuard1"),              // 4
        Step::Plain("slashGuard1"),              // 5
        Step::Evade("appel", -1),                // 6: the leap back
        Step::Evade("evadeFront", 1),            // 7
        Step::Evade("evadeBack", -1),            // 8
        Step{"solidStone", false, false, true},  // 9: rock solid, a spell and no attack
        Step::Plain("tr2_provoke_1"),            // 10
        Step::Plain("tr2_sweep_1"),              // 11
        Step::Plain("tr2_sweep_2"),
        Step::Plain("tr2_sweep_3"),
        Step::Plain("tr2_sweep_4"),
        Step::Plain("tr2_sweep_5"),
        Step::Plain("tr2_sweep_6"),
        Step::Plain("tr2_sweep_7"),
        Step::Plain("tr2_sweep_8"),
        Step::Plain("tr2_sweep_9"),       // 19
        Step::Plain("tr2_backtoidle_1"),  // 20
        Step::Plain("tr2_slash_1"),       // 21
        Step::Plain("tr2_slash_2"),
        Step::Plain("tr2_slash_3"),
        Step::Plain("tr2_slash_4"),
        Step::Plain("tr2_slash_5"),  // 25
        Step::Plain("tr2_upatk_1"),  // 26
        Step::Plain("tr2_upatk_2"),
        Step::Plain("tr2_upatk_3"),
        Step::Plain("tr2_upatk_4"),       // 29
        Step::Plain("tr2_backtoidle_2"),  // 30
        Step::Plain("tr2_jab_1"),         // 31
        Step::Plain("tr2_jab_2"),
        Step::Plain("tr2_jab_3"),
        Step::Plain("tr2_jab_4"),
        Step::Plain("tr2_jab_5"),      // 35
        Step::Plain("tr2_floursh_1"),  // 36
        Step::Plain("tr2_floursh_2"),
        Step::Plain("tr2_floursh_3"),
        Step::Plain("tr2_floursh_4"),      // 39
        Step::Plain("tr2_distanceatk_1"),  // 40
        Step::Plain("tr2_downkick_1"),     // 41
        Step::Plain("tr2_downkick_2"),
        Step::Plain("tr2_downkick_3"),   // 43
        Step::Plain("tr2_frontkick_1"),  // 44
        Step::Plain("tr2_frontkick_2"),
        Step::Plain("tr2_frontkick_3"),   // 46
        Step::Plain("tr2_frontpunch_1"),  // 47
        Step::Plain("tr2_frontpunch_2"),  // 48
        Step::Plain("tr2_stand_1"),       // 49
        Step::Plain("tr2_stand_2"),       // 50
        Step::Plain("standGuard2"),       // 51
        Step::Plain("flower"),            // 52
    }};

    dasheng_comboState() : BossComboState(kMemorySize, kLowestDrawable) { waitsForHeavyAttack = true; }

    // The host as DaSheng; null until entered by it.
    DaShengCanQu* daShengCanQu = nullptr;

    // The family's entry, then a log line of the draw: the combo and the list it came from.
    void OnEnter(BossController& bossController) override;
    void ExecuteComboStep(int step) override;

  protected:
    bool BindBoss(BossController& host) override;
    bool HasBoss() const override { return daShengCanQu != nullptr; }
    std::span<const int> SkillRange() override;
    const std::vector<int>& SkillIndex(int index) const override;
    int FirstEntryOverride(int n, int drawn) const override;
    void BetweenSteps(int i, int step) override;
};
