#pragma once
// GuangZhi's difficulty table (a data asset shared by the menu and the battle scene): health,
// guard and the damage of each hit area for 行者, 入圣 and 齐天. The menu selects a level, which
// copies that level's values into the current fields; GuangZhi_SetData applies them to the boss.
// Until a level is selected the fields hold the 行者 values.

#include <string>
#include <unordered_map>

class GuangZhi_ToughLevel {
  public:
    enum class ToughLevel : int { xingzhe = 0, rusheng = 1, qitian = 2 };

    GuangZhi_ToughLevel();

    int maxHealth = 800;
    int maxGuard = 15;
    int upAtk_damage = 30;
    int downAtk_damage = 30;
    int heavyAtk_damage = 30;
    int heavyAtkFinal_damage = 80;
    int dashAtk_damage = 60;
    int distanceAtk_damage = 10;

    ToughLevel currentToughLevel = ToughLevel::xingzhe;
    std::unordered_map<std::string, int> xingzhe_DamageDict;
    std::unordered_map<std::string, int> rusheng_DamageDict;
    std::unordered_map<std::string, int> qitian_DamageDict;

    void SetToughLevel_xingzhe();
    void SetToughLevel_rusheng();
    void SetToughLevel_qitian();
};
