#pragma once
// GuangZhi's eight combos, each a single step code of its step table.

#include <vector>

class GuangZhi_CombatSet {
  public:
    std::vector<int> combo0{18};  // walk
    std::vector<int> combo1{1};   // light attack 1
    std::vector<int> combo2{4};   // light attack 2
    std::vector<int> combo3{9};   // heavy attack
    std::vector<int> combo4{13};  // dash attack
    std::vector<int> combo5{16};  // distance attack
    std::vector<int> combo6{18};  // walk
    std::vector<int> combo7{19};  // down attack
};
