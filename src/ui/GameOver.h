#pragma once
// The end panels. Victory: 6 real seconds after the call the statistics panel shows (filled at that
// moment), 3 game seconds later it goes and the win panel fades in over `fadeTime` real seconds.
// Defeat: `duration` real seconds after the call the lose panel fades in. ClosePanel fades the win
// panel out again from whatever alpha it has.
//
// Lifecycle: on creation the win panel's canvas group is taken, made transparent and inert, and
// the win panel hidden; the lose panel starts as authored.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class CanvasGroup;
class Object;
}  // namespace platform

class IBattleData;

class GameOver : public platform::Component {
  public:
    static constexpr float kRecordDelayRealSeconds = 6.0f;
    static constexpr float kRecordShowSeconds = 3.0f;  // game seconds

    bool isWin = false;
    float duration = 3.0f;  // real seconds before the lose panel
    float fadeTime = 1.0f;  // real seconds
    platform::Ref<platform::Object> gameWinPanel;
    platform::Ref<platform::Object> gameOverPanel;
    platform::Ref<platform::Object> record;
    platform::Ref<IBattleData> battleData;
    platform::Ref<platform::CanvasGroup> gameWinCanvasGroup;
    platform::Ref<platform::CanvasGroup> gameOverCanvasGroup;

    void SetUpGameWinPanel();
    void SetUpRecord();
    void SetUpGameLosePanel();
    void ClosePanel();

    platform::Routine WaitRecordFade();
    platform::Routine SetUpWinPanel();
    platform::Routine SetUpOverPanel();
    platform::Routine ClosePanelRoutine();

  protected:
    void OnCreate() override;

  private:
    platform::Routine FadeInPanel(platform::Ref<platform::Object> panel,
                                  platform::Ref<platform::CanvasGroup> group);
};
