#pragma once
// The Tiger Vanguard's difficulty table (a data asset shared by the menu and the battle scene):
// health, guard and the damage of each hit area for 行者, 入圣 and 齐天. Selecting a level copies
// its values into the current fields; the boss also reads `currentToughLevel` to choose its
// skill lists. Until a level is selected the fields hold the 行者 values.

#include <string>
#include <unordered_map>

class HXF_ToughLevel {
  public:
    enum class ToughLevel : int { xingzhe = 0, rusheng = 1, qitian = 2 };

    HXF_ToughLevel();

    int maxHealth = 1000;
    int maxGuard = 20;
    int fallAttack1_damage = 60;
    int fallAttack2_damage = 60;
    int gouQuan_damage = 20;
    int kick_damage = 10;
    int baDaoZhan_damage = 90;
    int duanYeZhan_damage = 50;
    int zhongCai_damage = 50;
    int zhiQuan_damage = 50;
    int huXiao1_damage = 20;
    int huXiao2_damage = 20;
    int xiaPiZhan_damage = 46;
    int shangLiaoZhan_damage = 50;

    ToughLevel currentToughLevel = ToughLevel::xingzhe;
    std::unordered_map<std::string, int> xingzhe_DamageDict;
    std::unordered_map<std::string, int> rusheng_DamageDict;
    std::unordered_map<std::string, int> qitian_DamageDict;

    void SetToughLevel_xingzhe();
    void SetToughLevel_rusheng();
    void SetToughLevel_qitian();
};
