/*
 * Shows stored best times in the menu. One component picks which line and caption are visible for
 * a level, the other fills a line's text from the shared combat record once it is enabled.
 */
#include "ui/BestRecord.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "player/TimeManager.h"
#include "shell/Boss.h"
#include "shell/CombatRecord.h"
#include "shell/Difficulty.h"
#include "ui/OptionalParts.h"

void BestRecord::Show_Best_Record(int levelIndex) {
    platform::Ref<platform::Object>* lines[3] = {&xingzhe_record, &rusheng_record, &qitian_record};
    if (levelIndex < 1 || levelIndex > 3) {
        // Only the three lines are hidden here; both captions stay as they were.
        for (auto* line : lines)
            parts::Show(*line, false);
        return;
    }
    // Levels count from 1, the enum and the array from 0: level 2 becomes value 1 and uses
    // rusheng_record.
    const Difficulty level = static_cast<Difficulty>(levelIndex - 1);
    const std::string best = TimeManager::LoadBestTime(
        combatRecord != nullptr ? combatRecord->boss_name : std::string(), DifficultyDisplayName(level));
    // An empty string from LoadBestTime is taken as no record.
    const bool none = best.empty();
    parts::Show(*lines[levelIndex - 1], !none);
    parts::Show(haveATry, none);
    parts::Show(bestRecord, !none);
    platform::Log::Info("{}", best);
    for (int i = 0; i < 3; ++i) {
        if (i != levelIndex - 1) parts::Show(*lines[i], false);
    }
}

void EachLevel_Record::OnEnable() {
    StartRoutine(ShowAfterTwoFrames());
}

platform::Routine EachLevel_Record::ShowAfterTwoFrames() {
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    if (combatRecord == nullptr) co_return;
    // An unrecognised boss or difficulty ends the routine, and the text keeps its previous
    // content.
    if (!BossFromDisplayName(combatRecord->boss_name)) co_return;
    if (!DifficultyFromDisplayName(combatRecord->currentPointDifficulty)) co_return;
    if (platform::Text* text = TimeSpend.Get())
        text->text = TimeManager::LoadBestTime(combatRecord->boss_name, combatRecord->currentPointDifficulty);
}
