#pragma once
// DaSheng's fifty-four combos, each a list of step codes of its step table: the fighter's own staff
// techniques and the tr2_ staff, kick and punch set, one to eight steps long. combo0 (a forward
// evade) is what an unknown number plays; combo1 (the slash) opens every battle and no skill list
// draws it; combo17 and combo42 are the same list.

#include <vector>

class dasheng_ComboSet {
  public:
    std::vector<int> combo0{7};                    // evadeFront
    std::vector<int> combo1{1};                    // slash
    std::vector<int> combo2{40};                   // tr2_distanceatk_1
    std::vector<int> combo3{34, 35, 33};           // jab 4, jab 5, jab 3
    std::vector<int> combo4{34, 35, 8, 17};        // jab 4, jab 5, evadeBack, sweep 7
    std::vector<int> combo5{34, 35, 21};           // jab 4, jab 5, slash 1
    std::vector<int> combo6{34, 35, 48, 3, 30};    // jabs, front punch 2, heavyAttack3, back to idle 2
    std::vector<int> combo7{34, 35, 25};           // jab 4, jab 5, slash 5
    std::vector<int> combo8{34, 35, 51};           // jab 4, jab 5, standGuard2
    std::vector<int> combo9{13, 44, 14};           // sweep 3, front kick 1, sweep 4
    std::vector<int> combo10{36};                  // flourish 1
    std::vector<int> combo11{36, 23, 37, 37, 30};  // flourish 1, slash 3, flourish 2 twice, back to idle 2
    std::vector<int> combo12{49, 50, 31, 32, 30};  // stand 1, stand 2, jab 1, jab 2, back to idle 2
    std::vector<int> combo13{49, 50, 13, 44, 14};  // stand 1, stand 2, sweep 3, front kick 1, sweep 4
    std::vector<int> combo14{49, 50, 38};          // stand 1, stand 2, flourish 3
    std::vector<int> combo15{8, 18, 19, 14, 8};    // evadeBack, sweeps 8, 9, 4, evadeBack
    std::vector<int> combo16{8, 18, 19, 23, 12};   // evadeBack, sweeps 8, 9, slash 3, sweep 2
    std::vector<int> combo17{14, 22, 12};          // sweep 4, slash 2, sweep 2
    std::vector<int> combo18{8,  18, 19, 14,
                             23, 37, 37, 30};        // evadeBack, sweeps, slash 3, flourishes, back to idle 2
    std::vector<int> combo19{8, 18, 19, 14, 8, 21};  // evadeBack, sweeps 8, 9, 4, evadeBack, slash 1
    std::vector<int> combo20{8, 18, 19, 38};         // evadeBack, sweeps 8, 9, flourish 3
    std::vector<int> combo21{4, 7, 21};              // standGuard1, evadeFront, slash 1
    std::vector<int> combo22{4, 14, 17};             // standGuard1, sweep 4, sweep 7
    std::vector<int> combo23{4, 17};                 // standGuard1, sweep 7
    std::vector<int> combo24{4, 8, 51};              // standGuard1, evadeBack, standGuard2
    std::vector<int> combo25{52, 21};                // flower, slash 1
    std::vector<int> combo26{52, 39};                // flower, flourish 4
    std::vector<int> combo27{52, 47, 31, 32, 33};    // flower, front punch 1, jabs 1, 2, 3
    std::vector<int> combo28{12, 52, 37, 37, 21};    // sweep 2, flower, flourish 2 twice, slash 1
    std::vector<int> combo29{52, 37, 37, 37, 21};    // flower, flourish 2 three times, slash 1
    std::vector<int> combo30{52, 37, 37, 37, 51};    // flower, flourish 2 three times, standGuard2
    std::vector<int> combo31{7, 26, 41, 33, 14, 17};  // evadeFront, up 1, down kick 1, jab 3, sweeps 4, 7
    std::vector<int> combo32{26, 42, 13, 8, 33};      // up 1, down kick 2, sweep 3, evadeBack, jab 3
    std::vector<int> combo33{26, 41, 15, 33};         // up 1, down kick 1, sweep 5, jab 3
    std::vector<int> combo34{11, 18, 19, 14, 17};     // sweeps 1, 8, 9, 4, 7
    std::vector<int> combo35{11, 18, 19, 12, 17};     // sweeps 1, 8, 9, 2, 7
    std::vector<int> combo36{4, 35, 21};              // standGuard1, jab 5, slash 1
    std::vector<int> combo37{8, 17};                  // evadeBack, sweep 7
    std::vector<int> combo38{47, 31, 32, 20};         // front punch 1, jabs 1, 2, back to idle 1
    std::vector<int> combo39{47, 31, 32,
                             48, 3,  30};  // front punch 1, jabs, front punch 2, heavyAttack3, back to idle 2
    std::vector<int> combo40{28, 43, 2, 30};           // up 3, down kick 3, heavyAttack2, back to idle 2
    std::vector<int> combo41{19, 14, 27, 41, 33, 14};  // sweeps 9, 4, up 2, down kick 1, jab 3, sweep 4
    std::vector<int> combo42{14, 22, 12};              // sweep 4, slash 2, sweep 2 (as combo17)
    std::vector<int> combo43{28, 43, 33};              // up 3, down kick 3, jab 3
    std::vector<int> combo44{26, 41, 33, 14, 17};      // up 1, down kick 1, jab 3, sweeps 4, 7
    std::vector<int> combo45{19, 14, 8, 36, 16};       // sweeps 9, 4, evadeBack, flourish 1, sweep 6
    std::vector<int> combo46{46, 24, 8};               // front kick 3, slash 4, evadeBack
    std::vector<int> combo47{9, 11, 33};               // solidStone, sweep 1, jab 3
    std::vector<int> combo48{8, 11};                   // evadeBack, sweep 1
    std::vector<int> combo49{28, 43, 15, 16};          // up 3, down kick 3, sweeps 5, 6
    std::vector<int> combo50{7,  45, 27,
                             41, 33, 14};  // evadeFront, front kick 2, up 2, down kick 1, jab 3, sweep 4
    std::vector<int> combo51{9, 8, 51};    // solidStone, evadeBack, standGuard2
    std::vector<int> combo52{9, 2, 30};    // solidStone, heavyAttack2, back to idle 2
    std::vector<int> combo53{28, 43, 24};  // up 3, down kick 3, slash 4
};
