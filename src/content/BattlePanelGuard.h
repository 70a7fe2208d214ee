#pragma once
// While any of the battle's panels is open (pause, control guide, statistics, win, lose), the
// battle itself steps back:
//   - the fighter's own controls are off, so the keys and buttons that answer the panel (Space and
//     the south button confirm, the arrows and the d-pad move the focus) never also evade, jump or
//     walk; when the last panel closes they come back if they were on when the first one opened;
//   - the HUD pieces under `hiddenUnderPanels` (the touch controls, the queue rows) are hidden and
//     inert, so nothing of them shows through or over a panel nor takes the focus or a finger.
//
// Each panel carries a GuardedPanel that tells the guard when it is shown and hidden; panels may
// be open over one another (the pause panel over the lose panel).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class CanvasGroup;
}

class Character;

namespace content {

class BattlePanelGuard : public platform::Component {
  public:
    platform::Ref<Character> character;
    std::vector<platform::Ref<platform::CanvasGroup>> hiddenUnderPanels;

    int openPanels() const { return openPanels_; }
    void PanelOpened();
    void PanelClosed();

  protected:
    // Keeps the fighter's controls off should something switch them on under an open panel.
    void OnFrame() override;

  private:
    struct GroupState {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    void HoldFighter();

    int openPanels_ = 0;
    bool fighterWasOn_ = false;
    std::vector<GroupState> groupsBefore_;
};

// On a panel: tells its guard when the panel is shown (enabled) and hidden (disabled).
class GuardedPanel : public platform::Component {
  public:
    platform::Ref<BattlePanelGuard> guard;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool counted_ = false;
};

}  // namespace content
