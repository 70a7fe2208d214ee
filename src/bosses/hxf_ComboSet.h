#pragma once
// The Tiger Vanguard's fifteen combos: punches, kicks and sword cuts of one to six steps, each a
// list of step codes of his step table. combo0 and combo1 are never drawn (the first entry of every
// skill list is skipped, and no list offers combo 1 elsewhere); combo14 ends in the teleport.

#include <vector>

class hxf_ComboSet {
  public:
    std::vector<int> combo0{1};                        // evadeFront
    std::vector<int> combo1{4, 5};                     // fushenchongci, zhongquanxiaza
    std::vector<int> combo2{2, 3};                     // evadeBack, shuangquanxiaza
    std::vector<int> combo3{9};                        // badaozhan
    std::vector<int> combo4{6, 7, 8, 5};               // xuanfengtui, yougouquan, zuogouquan, zhongquanxiaza
    std::vector<int> combo5{1, 10};                    // evadeFront, duanyezhan
    std::vector<int> combo6{13, 14};                   // huxiao, zhiquan
    std::vector<int> combo7{1, 17, 18, 19, 5};         // evadeFront, the two claws, zhongcai, zhongquanxiaza
    std::vector<int> combo8{7, 15, 20};                // yougouquan, zhiquan2, tieshankao
    std::vector<int> combo9{25, 26, 27};               // zhuanshenshangliaozhan, shangliaozhan2, xiapizhan2
    std::vector<int> combo10{11, 14};                  // solidStone, zhiquan
    std::vector<int> combo11{21, 22, 23, 24};          // zhuanshenti, xiapizhan, shangliaozhan, hengsaozhan
    std::vector<int> combo12{12, 16};                  // shanggouquan, liediquan
    std::vector<int> combo13{21, 22, 23, 25, 26, 27};  // zhuanshenti ... xiapizhan2
    std::vector<int> combo14{28, 14};                  // solidStone2 (then the teleport), zhiquan
};
