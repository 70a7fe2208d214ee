#pragma once
// The Tiger Vanguard's combo state: never draws the first entry of a skill list, remembers its
// last 3 draws, opens the battle with combo 2 (a back evade, then the double-fist smash), waits
// for super armour to end as well, and turns to the player between steps, after teleporting when
// the step just finished was "solidStone2". Its step table sets `isAttack` and one trigger per code.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "enemy/BossComboState.h"

class TigerPioneer;

class hxf_comboState final : public BossComboState {
  public:
    static constexpr int kMemorySize = 3;
    static constexpr int kLowestDrawable = 1;
    static constexpr int kFirstCombo = 2;

    // The trigger of each step code; index 0 is no code.
    static constexpr std::array<std::string_view, 29> kStepTriggers = {
        "",
        "evadeFront",              // 1
        "evadeBack",               // 2
        "shuangquanxiaza",         // 3
        "fushenchongci",           // 4
        "zhongquanxiaza",          // 5
        "xuanfengtui",             // 6
        "yougouquan",              // 7
        "zuogouquan",              // 8
        "badaozhan",               // 9
        "duanyezhan",              // 10
        "solidStone",              // 11
        "shanggouquan",            // 12
        "huxiao",                  // 13
        "zhiquan",                 // 14
        "zhiquan2",                // 15
        "liediquan",               // 16
        "youxiagouzhua",           // 17
        "zuoxiagouzhua",           // 18
        "zhongcai",                // 19
        "tieshankao",              // 20
        "zhuanshenti",             // 21
        "xiapizhan",               // 22
        "shangliaozhan",           // 23
        "hengsaozhan",             // 24
        "zhuanshenshangliaozhan",  // 25
        "shangliaozhan2",          // 26
        "xiapizhan2",              // 27
        "solidStone2",             // 28
    };

    hxf_comboState() : BossComboState(kMemorySize, kLowestDrawable) { waitsForHeavyAttack = true; }

    // The host as the Tiger Vanguard; null until entered by one.
    TigerPioneer* tigerPioneer = nullptr;

    void ExecuteComboStep(int step) override;

  protected:
    bool BindBoss(BossController& host) override;
    bool HasBoss() const override { return tigerPioneer != nullptr; }
    std::span<const int> SkillRange() override;
    const std::vector<int>& SkillIndex(int index) const override;
    int FirstEntryOverride(int n, int drawn) const override;
    void BetweenSteps(int i, int step) override;
};
