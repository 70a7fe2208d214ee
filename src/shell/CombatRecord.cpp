/*
 * Turns menu choices into the display names the record keeps. The chosen difficulty and the
 * pointed-at one are separate fields, so pointing at another difficulty leaves the choice alone.
 */
#include "shell/CombatRecord.h"

#include "shell/Boss.h"
#include "shell/Difficulty.h"

void CombatRecord::SetDifficulty_xingzhe() {
    difficulty = DifficultyDisplayName(Difficulty::xingzhe);
}

void CombatRecord::SetDifficulty_rusheng() {
    difficulty = DifficultyDisplayName(Difficulty::rusheng);
}

void CombatRecord::SetDifficulty_qitian() {
    difficulty = DifficultyDisplayName(Difficulty::qitian);
}

void CombatRecord::PointDifficulty_xingzhe() {
    currentPointDifficulty = DifficultyDisplayName(Difficulty::xingzhe);
}

void CombatRecord::PointDifficulty_rusheng() {
    currentPointDifficulty = DifficultyDisplayName(Difficulty::rusheng);
}

void CombatRecord::PointDifficulty_qitian() {
    currentPointDifficulty = DifficultyDisplayName(Difficulty::qitian);
}

void CombatRecord::Set_Bossname(int bossIndex) {
    // An index outside 1..3 keeps the previous name: 3 gives 广智, while 0 or 4 changes nothing.
    if (const auto boss = BossFromIndex(bossIndex)) boss_name = BossDisplayName(*boss);
}
