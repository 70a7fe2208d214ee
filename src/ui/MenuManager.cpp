/*
 * Moves between the boss list and the difficulty panel by switching scene objects. No field stores
 * the chosen boss: the best-time block left active stands for it, and the record lookup searches
 * for that block. The boss name is a separate component that reads the combat record anew on each
 * enable.
 */
#include "ui/MenuManager.h"

#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "shell/CombatRecord.h"
#include "shell/text/ShownNames.h"
#include "ui/BestRecord.h"
#include "ui/LongPressToBegin.h"

namespace {

void Show(const platform::Ref<platform::Object>& object, bool shown) {
    if (platform::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void MenuManager::SetBoss(int bossIndex) {
    Show(chooseDiffculty, true);
    Show(repeatBattle, false);
    for (auto* button : {&xingzhe_longPressToBegin, &rusheng_longPressToBegin, &qitian_longPressToBegin}) {
        if (LongPressToBegin* b = button->Get()) b->SetBoss(bossIndex);
    }
    // Other indexes have switched the panels by now but leave pictures and blocks as they were.
    if (bossIndex < 1 || bossIndex > 3) return;
    Show(daShengCanQu_picture, bossIndex == 1);
    Show(tigerPioneer_picture, bossIndex == 2);
    Show(guangZhi_picture, bossIndex == 3);
    Show(daSheng_BossRecord, bossIndex == 1);
    Show(hXF_BossRecord, bossIndex == 2);
    Show(guangZhi_BossRecord, bossIndex == 3);
}

// The best-time blocks are not touched; the next SetBoss with 1 to 3 sets them all.
void MenuManager::BackToChooseBoss() {
    Show(daShengCanQu_picture, false);
    Show(tigerPioneer_picture, false);
    Show(guangZhi_picture, false);
    Show(chooseDiffculty, false);
    Show(repeatBattle, true);
}

void MenuManager::Show_Best_Record_by_menuManager(int levelIndex) {
    for (auto* block : {&daSheng_BossRecord, &hXF_BossRecord, &guangZhi_BossRecord}) {
        platform::Object* o = block->Get();
        // The first active block answers and ends the search. After SetBoss(2), for example, only
        // the hXF block is asked.
        if (o == nullptr || !o->activeSelf()) continue;
        if (auto* record = o->GetComponent<BestRecord>()) record->Show_Best_Record(levelIndex);
        return;
    }
}

void GetBossName::OnCreate() {
    bossNameText = GetComponent<platform::Text>();
}

void GetBossName::OnEnable() {
    if (platform::Text* text = bossNameText.Get(); text != nullptr && combatRecord != nullptr)
        text->text = ShownName(combatRecord->boss_name);
}
