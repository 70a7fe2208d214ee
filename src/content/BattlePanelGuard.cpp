/*
 * Counts the open panels and acts on the edges: the first opening saves every group's state and
 * blanks it, the last closing writes the saved states back. GuardedPanel turns enable and disable
 * into paired calls, and OnFrame repeats the hold while the count is above zero.
 */
#include "content/BattlePanelGuard.h"

#include "platform/ui/CanvasGroup.h"
#include "player/Character.h"
#include "shell/PlayerInputControl.h"

namespace content {

void BattlePanelGuard::HoldFighter() {
    Character* fighter = character.Get();
    if (fighter == nullptr || !fighter->inputControl) return;
    auto map = fighter->inputControl->PlayerInput();
    // A map already off leaves fighterWasOn_ alone, so the repeated calls from OnFrame don't lose
    // the fact that an earlier call switched it off.
    if (!map.enabled()) return;
    fighterWasOn_ = true;
    map.Disable();
}

void BattlePanelGuard::PanelOpened() {
    // A second panel just raises the count; saving again here would record the hidden state, alpha
    // 0, as the one to restore.
    if (openPanels_++ > 0) return;
    fighterWasOn_ = false;
    HoldFighter();
    groupsBefore_.assign(hiddenUnderPanels.size(), GroupState{});
    for (std::size_t i = 0; i < hiddenUnderPanels.size(); ++i) {
        platform::CanvasGroup* group = hiddenUnderPanels[i].Get();
        if (group == nullptr) continue;
        groupsBefore_[i] = {group->alpha, group->interactable, group->blocksRaycasts};
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void BattlePanelGuard::PanelClosed() {
    if (openPanels_ == 0 || --openPanels_ > 0) return;
    for (std::size_t i = 0; i < hiddenUnderPanels.size() && i < groupsBefore_.size(); ++i) {
        platform::CanvasGroup* group = hiddenUnderPanels[i].Get();
        if (group == nullptr) continue;
        group->alpha = groupsBefore_[i].alpha;
        group->interactable = groupsBefore_[i].interactable;
        group->blocksRaycasts = groupsBefore_[i].blocksRaycasts;
    }
    Character* fighter = character.Get();
    // A button still held from answering the panel does not act now: an action switched on under a
    // held control waits for its release.
    if (fighterWasOn_ && fighter != nullptr && fighter->inputControl)
        fighter->inputControl->PlayerInput().Enable();
    fighterWasOn_ = false;
}

void BattlePanelGuard::OnFrame() {
    if (openPanels_ > 0) HoldFighter();
}

void GuardedPanel::OnEnable() {
    // Set once a guard has been told, so OnDisable sends no close without its open.
    if (counted_) return;
    if (BattlePanelGuard* g = guard.Get()) {
        counted_ = true;
        g->PanelOpened();
    }
}

void GuardedPanel::OnDisable() {
    if (!counted_) return;
    counted_ = false;
    if (BattlePanelGuard* g = guard.Get()) g->PanelClosed();
}

}  // namespace content
