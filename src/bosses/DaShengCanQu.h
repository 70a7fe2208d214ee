#pragma once
// DaSheng (大圣残躯): a towering stone warrior with the fighter's own staff, the largest repertoire
// of the game: fifty-two step codes (the fighter's techniques and the tr2_ staff, kick and punch
// set) in fifty-four combos, drawn from six skill lists by difficulty and distance, with a memory
// of seven. Health, guard and hit damages come from its difficulty table (DaSheng_SetData).

#include <array>
#include <span>
#include <vector>

#include "bosses/dasheng_ComboSet.h"
#include "enemy/BossController.h"

class DaSheng_ToughLevel;

class DaShengCanQu : public BossController {
  public:
    // At this distance and beyond the far list is used; below kNearDistance the near one.
    static constexpr float kFarDistance = 80.0f;
    static constexpr float kNearDistance = 30.0f;
    static constexpr int kLastCombo = 53;

    // The skill lists: A to C at 行者 (far, middle, near), D to F at 入圣 and 齐天. Repeated entries
    // make that combo twice as likely; the first entry of each is never drawn.
    static constexpr std::array<int, 17> kListA = {1,  2,  3,  4,  5,  8,  9,  10, 11,
                                                   12, 13, 13, 36, 40, 46, 49, 53};
    static constexpr std::array<int, 22> kListB = {3,  4,  5,  8,  9,  10, 11, 15, 16, 20, 22,
                                                   23, 25, 26, 28, 30, 32, 36, 37, 42, 45, 49};
    static constexpr std::array<int, 23> kListC = {3,  4,  5,  8,  9,  10, 11, 15, 16, 20, 22, 23,
                                                   25, 28, 30, 32, 34, 36, 37, 38, 47, 48, 52};
    static constexpr std::array<int, 23> kListD = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                   13, 14, 31, 36, 39, 40, 40, 43, 46, 46, 53};
    static constexpr std::array<int, 40> kListE = {3,  4,  5,  6,  7,  8,  9,  15, 16, 18, 20, 21, 22, 23,
                                                   24, 25, 26, 27, 28, 29, 30, 30, 31, 32, 34, 35, 36, 37,
                                                   38, 39, 40, 41, 42, 44, 45, 46, 48, 49, 50, 53};
    static constexpr std::array<int, 44> kListF = {3,  4,  5,  6,  7,  8,  9,  15, 16, 17, 18, 19, 20, 21, 22,
                                                   23, 24, 25, 26, 27, 28, 29, 30, 30, 31, 32, 33, 34, 35, 36,
                                                   37, 38, 39, 40, 41, 42, 44, 45, 47, 48, 49, 50, 51, 52};

    dasheng_ComboSet comboSet;
    // The difficulty table; its current level selects the skill lists.
    DaSheng_ToughLevel* daSheng_ToughLevel = nullptr;
    // The current skill list, refilled by SkillRange() at every combo start.
    std::vector<int> skillArray;
    // Which of the lists 'A' to 'F' `skillArray` holds (for the log of the draws).
    char skillList = 'A';

    // Fills `skillArray` from the level and the distance; a level outside the three leaves it as
    // it was. A scene without the table fights as at 行者.
    void SkillRange();
    // 1..53 give combo1..combo53, anything else combo0.
    const std::vector<int>& SkillIndex(int index) const;

  protected:
    void OnCreate() override;

  private:
    void UseList(std::span<const int> list, char name) {
        skillArray.assign(list.begin(), list.end());
        skillList = name;
    }
};
