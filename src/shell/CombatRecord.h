#pragma once
// Carries the chosen boss and difficulty from the menu into the battle. A data asset (one shared
// instance in platform::Assets), so what the menu writes is still there when the battle scene
// reads it; its starting values are authored.
//
//   CombatRecord& record = platform::Assets::Get<CombatRecord>("CombatRecord");
//   record.Set_Bossname(3);           // "广智"
//   record.SetDifficulty_qitian();    // "齐天"

#include <string>

class CombatRecord {
  public:
    std::string boss_name;               // display name of the chosen boss
    std::string difficulty;              // display name of the difficulty chosen for the battle
    std::string currentPointDifficulty;  // the difficulty the menu points at, for best-time lookups
    std::string speed;                   // authored; nothing reads it
    std::string date;                    // authored; nothing reads it

    void SetDifficulty_xingzhe();
    void SetDifficulty_rusheng();
    void SetDifficulty_qitian();

    void PointDifficulty_xingzhe();
    void PointDifficulty_rusheng();
    void PointDifficulty_qitian();

    // 1 "大圣残躯", 2 "虎先锋", 3 "广智"; any other index leaves the name as it is.
    void Set_Bossname(int bossIndex);
};
