/*
 * Shows the victory display and slows time together, then has a routine undo both after a pause.
 */
#include "ui/BattleWinFont.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "shell/GlobalTimeScale.h"

void BattleWinFont::OnFirstFrame() {
    if (de) de->SetEnabled(false);
    if (sheng) sheng->SetEnabled(false);
}

void BattleWinFont::ShowAll(bool shown) {
    if (de) de->SetEnabled(shown);
    if (sheng) sheng->SetEnabled(shown);
    if (information) information->SetActive(shown);
    if (bossName) bossName->SetActive(shown);
}

void BattleWinFont::SetupBattlewinFont() {
    platform::Log::Info("启动得胜字体");
    ShowAll(true);
    GlobalTimeScale::StartSlowMotion(kSlowTimeScale);
    StartRoutine(WaitDeshengDisappear());
}

platform::Routine BattleWinFont::WaitDeshengDisappear() {
    // Counted in real seconds because time is slowed: at scale 0.1, five game seconds would last
    // fifty.
    co_await platform::WaitRealSeconds(kShowRealSeconds);
    ShowAll(false);
    GlobalTimeScale::EndSlowMotion();
}
