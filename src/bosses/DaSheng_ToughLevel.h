#pragma once
// DaSheng's difficulty table (a data asset shared by the menu and the battle scene): health, guard
// and the damage of its hit areas for 行者, 入圣 and 齐天. Selecting a level copies its values into
// the current fields; DaSheng also reads `currentToughLevel` to choose its skill lists. Until a
// level is selected the keyed fields hold the 行者 values; the tr2_ fields without a key keep
// their authored values (no applier reads them).

#include <string>
#include <unordered_map>

class DaSheng_ToughLevel {
  public:
    enum class ToughLevel : int { xingzhe = 0, rusheng = 1, qitian = 2 };

    DaSheng_ToughLevel();

    int maxHealth = 1400;
    int maxGuard = 20;
    int slash = 15;
    int heavyAttack2 = 80;
    int heavyAttack3 = 90;
    int flower = 5;
    int slashGuard1 = 30;
    int normalSlash = 70;
    int standGuard1 = 30;
    int standGuard2 = 70;
    int prejab = 25;
    int jab = 70;
    int tr2_sweep_1 = 50;
    int tr2_sweep_2 = 0;
    int tr2_sweep_3 = 0;
    int tr2_sweep_4 = 0;
    int tr2_sweep_5 = 0;
    int tr2_sweep_6 = 0;
    int tr2_sweep_7 = 0;
    int tr2_sweep_8 = 30;
    int tr2_sweep_9 = 30;
    int tr2_slash_1 = 50;
    int tr2_slash_2 = 0;
    int tr2_slash_3 = 0;
    int tr2_slash_4 = 15;
    int tr2_slash_5 = 0;
    int tr2_upatk_1 = 15;
    int tr2_upatk_2 = 0;
    int tr2_upatk_3 = 0;
    int tr2_upatk_4 = 15;
    int tr2_jab_1 = 0;
    int tr2_jab_2 = 10;
    int tr2_jab_3 = 0;
    int tr2_jab_4 = 10;
    int tr2_jab_5 = 0;
    int tr2_flourish_1 = 5;
    int tr2_flourish_2 = 5;
    int tr2_flourish_3 = 5;
    int tr2_flourish_4 = 0;
    int tr2_distanceatk_1 = 15;
    int tr2_downkick_1 = 15;
    int tr2_downkick_2 = 0;
    int tr2_downkick_3 = 0;
    int tr2_frontkick_1 = 10;
    int tr2_frontkick_2 = 0;
    int tr2_frontkick_3 = 0;
    int tr2_frontpunch_1 = 10;
    int tr2_frontpunch_2 = 0;
    int tr2_stand_1 = 0;
    int tr2_stand_2 = 30;

    ToughLevel currentToughLevel = ToughLevel::xingzhe;
    std::unordered_map<std::string, int> xingzhe_DamageDict;
    std::unordered_map<std::string, int> rusheng_DamageDict;
    std::unordered_map<std::string, int> qitian_DamageDict;

    void SetToughLevel_xingzhe();
    void SetToughLevel_rusheng();
    void SetToughLevel_qitian();
};
