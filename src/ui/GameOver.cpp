/*
 * Plays the end panels as routines, so every public call returns at once and the waits and fades
 * go on over later frames. A win runs as a chain: the statistics wait starts the win routine,
 * which awaits the fade-in that defeat also uses after its own delay. The fades count unscaled
 * time and so keep moving while the game's time is stopped.
 */
#include "ui/GameOver.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/IBattleData.h"

void GameOver::OnCreate() {
    if (!gameWinPanel) return;
    gameWinCanvasGroup = gameWinPanel->GetComponent<platform::CanvasGroup>();
    if (platform::CanvasGroup* group = gameWinCanvasGroup.Get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    gameWinPanel->SetActive(false);
}

void GameOver::SetUpGameWinPanel() {
    isWin = true;
    StartRoutine(WaitRecordFade());
}

void GameOver::SetUpRecord() {
    StartRoutine(WaitRecordFade());
}

void GameOver::SetUpGameLosePanel() {
    isWin = false;
    StartRoutine(SetUpOverPanel());
}

void GameOver::ClosePanel() {
    StartRoutine(ClosePanelRoutine());
}

platform::Routine GameOver::WaitRecordFade() {
    co_await platform::WaitRealSeconds(kRecordDelayRealSeconds);
    if (record) record->SetActive(true);
    if (battleData) battleData->DisplayTimeData();
    // Counted in game time, unlike the wait above: slowed time stretches it, and at time scale 0
    // it does not end.
    co_await platform::WaitSeconds(kRecordShowSeconds);
    if (record) record->SetActive(false);
    StartRoutine(SetUpWinPanel());
}

platform::Routine GameOver::SetUpWinPanel() {
    co_await FadeInPanel(gameWinPanel, gameWinCanvasGroup);
}

platform::Routine GameOver::SetUpOverPanel() {
    // isWin is read as the routine starts; when it is set, the delay is skipped.
    if (!isWin) co_await platform::WaitRealSeconds(duration);
    co_await FadeInPanel(gameOverPanel, gameOverCanvasGroup);
}

// Both references are taken by value, so the routine keeps its own copies across its suspensions.
platform::Routine GameOver::FadeInPanel(platform::Ref<platform::Object> panel,
                                        platform::Ref<platform::CanvasGroup> group) {
    if (panel) panel->SetActive(true);
    float elapsed = 0.0f;
    // Alpha is written before the time is added, so the first frame is fully transparent. With
    // fadeTime 1, an elapsed 0.25 gives alpha 0.25. A fadeTime of 0 skips the loop and the panel
    // appears at once.
    while (elapsed < fadeTime) {
        if (group) group->alpha = std::clamp(elapsed / fadeTime, 0.0f, 1.0f);
        elapsed += platform::Time::unscaledDeltaTime;
        co_await platform::NextFrame();
    }
    // The loop stops short of 1, so the end value is set here. Input opens only now, with the
    // panel fully visible.
    if (platform::CanvasGroup* g = group.Get()) {
        g->alpha = 1.0f;
        g->interactable = true;
        g->blocksRaycasts = true;
    }
}

platform::Routine GameOver::ClosePanelRoutine() {
    platform::CanvasGroup* group = gameWinCanvasGroup.Get();
    // Input is cut before the fade, so a panel on its way out takes no more clicks.
    if (group != nullptr) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    // The fade scales this value down: from 0.6, halfway through fadeTime, alpha is 0.3.
    const float startAlpha = group != nullptr ? group->alpha : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < fadeTime) {
        if (platform::CanvasGroup* g = gameWinCanvasGroup.Get())
            g->alpha = startAlpha * (1.0f - std::clamp(elapsed / fadeTime, 0.0f, 1.0f));
        elapsed += platform::Time::unscaledDeltaTime;
        co_await platform::NextFrame();
    }
    if (platform::CanvasGroup* g = gameWinCanvasGroup.Get()) g->alpha = 0.0f;
    if (gameWinPanel) gameWinPanel->SetActive(false);
}
