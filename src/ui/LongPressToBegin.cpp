/*
 * Turns pointer, focus and submit input into one hold that either completes or counts as a short
 * press. Presses from every source meet in BeginPress and EndPress, while OnFrame measures the
 * hold and completes it. Details follow hover and focus, except that the button chosen by a short
 * press keeps its own until another is pointed at. That choice is a static pointer shared by all
 * instances, so each handler compares it with itself before hiding anything.
 */
#include "ui/LongPressToBegin.h"

#include "platform/ui/EventSystem.h"

#include "bosses/DaSheng_ToughLevel.h"
#include "bosses/GuangZhi_ToughLevel.h"
#include "bosses/HXF_ToughLevel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/CombatRecord.h"
#include "ui/OptionalParts.h"

namespace {

const char* CodeName(Difficulty d) {
    switch (d) {
        case Difficulty::rusheng:
            return "rusheng";
        case Difficulty::qitian:
            return "qitian";
        case Difficulty::xingzhe:
            break;
    }
    return "xingzhe";
}

// One template serves the three boss tables, which share no base here but offer the same three
// setters. A table that was not set is skipped.
template <class Table>
void SetLevel(Table* table, Difficulty d) {
    if (table == nullptr) return;
    switch (d) {
        case Difficulty::xingzhe:
            table->SetToughLevel_xingzhe();
            break;
        case Difficulty::rusheng:
            table->SetToughLevel_rusheng();
            break;
        case Difficulty::qitian:
            table->SetToughLevel_qitian();
            break;
    }
}

}  // namespace

void LongPressToBegin::OnCreate() {
    longPressAudio = GetComponent<platform::AudioSource>();
}

void LongPressToBegin::OnEnable() {
    const platform::EventSystem* events = platform::EventSystem::current();
    // A completed button stays quiet, so being shown again does not announce its difficulty anew.
    if (events != nullptr && events->currentSelectedGameObject() == &object() && !longPressComplete) {
        platform::BaseEventData data;
        OnSelect(data);
    }
}

void LongPressToBegin::OnDestroy() {
    // The pointer is static and outlives the scene's objects, so it must not be left pointing at
    // this one.
    if (CurrentlySelected == this) CurrentlySelected = nullptr;
}

void LongPressToBegin::SetBoss(int bossIndex) {
    // An index that names no boss leaves the current one in place.
    if (const auto boss = BossFromIndex(bossIndex)) currentBoss = *boss;
}

void LongPressToBegin::ShowButtonDetail() {
    parts::Show(longpress_to_challenge, true);
    parts::Show(discribe, true);
    // All three names are switched on each call, so exactly the one for this button's difficulty
    // is left on.
    parts::Switch(xingzhe_name, currentSelectedDiffculty == Difficulty::xingzhe);
    parts::Switch(rusheng_name, currentSelectedDiffculty == Difficulty::rusheng);
    parts::Switch(qitian_name, currentSelectedDiffculty == Difficulty::qitian);
    // The event carries levels from 1, one above the enum's value.
    hoverShowBossRecord.Invoke(static_cast<int>(currentSelectedDiffculty) + 1);
    if (combatRecord == nullptr) return;
    // Pointing uses the record's Point calls; the Set calls wait for a completed hold.
    switch (currentSelectedDiffculty) {
        case Difficulty::xingzhe:
            combatRecord->PointDifficulty_xingzhe();
            break;
        case Difficulty::rusheng:
            combatRecord->PointDifficulty_rusheng();
            break;
        case Difficulty::qitian:
            combatRecord->PointDifficulty_qitian();
            break;
    }
}

void LongPressToBegin::HideButtonDetail() {
    parts::Show(longpress_to_challenge, false);
    parts::Show(discribe, false);
    parts::Switch(xingzhe_name, false);
    parts::Switch(rusheng_name, false);
    parts::Switch(qitian_name, false);
}

void LongPressToBegin::OnPointerEnter(platform::PointerEventData&) {
    if (longPressComplete) return;
    // Only the other button's details go. It remains the chosen one until a short press elsewhere
    // or a completed hold replaces it.
    if (CurrentlySelected != nullptr && CurrentlySelected != this && !CurrentlySelected->IsDestroyed())
        CurrentlySelected->HideButtonDetail();
    ShowButtonDetail();
}

void LongPressToBegin::OnPointerExit(platform::PointerEventData&) {
    // The chosen button keeps its details when the pointer leaves, and so does a completed one.
    if (!longPressComplete && CurrentlySelected != this) HideButtonDetail();
}

void LongPressToBegin::OnSelect(platform::BaseEventData&) {
    // The focus moving onto a button is the keyboard's hover: the chosen one's details give way.
    if (CurrentlySelected != nullptr && CurrentlySelected != this && !CurrentlySelected->IsDestroyed())
        CurrentlySelected->HideButtonDetail();
    ShowButtonDetail();
}

void LongPressToBegin::OnDeselect(platform::BaseEventData&) {
    // In mid-hold an unchosen button is hidden here, then shown again by EndPress, which counts
    // the early end as a short press and makes it the chosen one.
    if (CurrentlySelected != this) HideButtonDetail();
    // A hold cannot follow the focus away: losing it ends the hold as a release would.
    if (isPointerDown) EndPress();
}

void LongPressToBegin::OnPointerDown(platform::PointerEventData&) {
    BeginPress();
}

void LongPressToBegin::OnPointerUp(platform::PointerEventData&) {
    EndPress();
}

void LongPressToBegin::OnSubmit(platform::BaseEventData&) {
    // A submit that arrives during a hold must not restart its clock.
    if (!isPointerDown) BeginPress();
}

void LongPressToBegin::OnSubmitRelease(platform::BaseEventData&) {
    EndPress();
}

void LongPressToBegin::BeginPress() {
    if (longPressComplete) return;
    isPointerDown = true;
    pressStartTime = platform::Time::time;
    SetFill(0.0f);
    if (platform::AudioSource* audio = longPressAudio.Get()) audio->Play();
}

void LongPressToBegin::EndPress() {
    // A release without a running hold chooses nothing. This covers the release after completion,
    // since ResetPress has cleared the flag by then. With the default 1.1 seconds, letting go
    // after 0.4 is a short press.
    if (isPointerDown && platform::Time::time - pressStartTime < longPressDuration) {
        CurrentlySelected = this;
        ShowButtonDetail();
        if (platform::AudioSource* audio = longPressAudio.Get()) audio->Stop();
    }
    ResetPress();
}

void LongPressToBegin::ResetPress() {
    isPointerDown = false;
    longpress_progress = 0.0f;
    SetFill(0.0f);
}

void LongPressToBegin::SetFill(float amount) {
    if (platform::Image* fill = progressSlider.Get()) fill->SetFillAmount(amount);
}

void LongPressToBegin::OnFrame() {
    if (!isPointerDown) return;
    // The times are subtracted as doubles and narrowed afterwards, which keeps short holds exact
    // even when the game clock is large. With a duration of 1.1, 0.55 seconds give a fill of 0.5.
    longpress_progress = static_cast<float>((platform::Time::time - pressStartTime) / longPressDuration);
    SetFill(longpress_progress);
    // A frame rarely lands on exactly 1, so anything past it completes too. The reset then clears
    // isPointerDown, which stops the next frame from completing the same hold again.
    if (longpress_progress >= 1.0f) {
        OnLongPressCompleted();
        ResetPress();
    }
}

void LongPressToBegin::OnLongPressCompleted() {
    // Set before any listener runs; from here on BeginPress and OnPointerEnter return at once.
    longPressComplete = true;
    platform::Log::Info("开始游戏 - 难度: {}", CodeName(currentSelectedDiffculty));
    // Stays 0 when no case matches, and then neither the record nor the event is touched.
    int bossIndex = 0;
    switch (currentBoss) {
        case Boss::DaShengCanQu:
            SetLevel(daSheng_ToughLevel, currentSelectedDiffculty);
            bossIndex = 1;
            break;
        case Boss::TigerPioneer:
            SetLevel(hXF_ToughLevel, currentSelectedDiffculty);
            bossIndex = 2;
            break;
        case Boss::GuangZhi:
            SetLevel(guangZhi_ToughLevel, currentSelectedDiffculty);
            bossIndex = 3;
            break;
    }
    if (bossIndex != 0) {
        // The boss table and the record both hold the difficulty before the event fires, so a
        // listener that starts the battle finds them ready.
        if (combatRecord != nullptr) {
            switch (currentSelectedDiffculty) {
                case Difficulty::xingzhe:
                    combatRecord->SetDifficulty_xingzhe();
                    break;
                case Difficulty::rusheng:
                    combatRecord->SetDifficulty_rusheng();
                    break;
                case Difficulty::qitian:
                    combatRecord->SetDifficulty_qitian();
                    break;
            }
        }
        LongPressCompleted.Invoke(bossIndex);
    }
    ShowButtonDetail();
    // The short-press choice ends with a completed hold, whichever button held it.
    CurrentlySelected = nullptr;
}
