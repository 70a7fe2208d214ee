#pragma once
// The sparring adept's thirteen combos, each a list of step codes of the combo state's step table
// (EnemyComboState::ExecuteComboStep): 1 slash, 2 stand, 3 jab, 5 rock solid, 6 slash guard 1,
// 7 stand guard 1, 8 jab guard, 9 slash guard 2, 10 stand guard 2, 11 normal slash, 12 leap back,
// 13 evade forward. combo0-2 open from afar, combo3-7 at middle range, combo7-12 close in.

#include <array>
#include <span>

class ComboSet {
  public:
    static constexpr int kComboCount = 13;

    std::span<const int> combo0{kCombo0};
    std::span<const int> combo1{kCombo1};
    std::span<const int> combo2{kCombo2};
    std::span<const int> combo3{kCombo3};
    std::span<const int> combo4{kCombo4};
    std::span<const int> combo5{kCombo5};
    std::span<const int> combo6{kCombo6};
    std::span<const int> combo7{kCombo7};
    std::span<const int> combo8{kCombo8};
    std::span<const int> combo9{kCombo9};
    std::span<const int> combo10{kCombo10};
    std::span<const int> combo11{kCombo11};
    std::span<const int> combo12{kCombo12};

  private:
    static constexpr std::array kCombo0{13};
    static constexpr std::array kCombo1{1};
    static constexpr std::array kCombo2{13, 6, 9};
    static constexpr std::array kCombo3{2, 9};
    static constexpr std::array kCombo4{3, 8};
    static constexpr std::array kCombo5{6, 7, 8};
    static constexpr std::array kCombo6{7, 10};
    static constexpr std::array kCombo7{7, 10};
    static constexpr std::array kCombo8{12, 9};
    static constexpr std::array kCombo9{6, 10, 8, 9};
    static constexpr std::array kCombo10{5, 11};
    static constexpr std::array kCombo11{5, 9};
    static constexpr std::array kCombo12{12, 8, 10};
};
