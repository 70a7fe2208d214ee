#pragma once
// A difficulty button of the menu that is held to start the battle: held for `longPressDuration`
// game seconds (the fill shows how far), it sets that difficulty on the boss's table and in the
// combat record and fires LongPressCompleted with the boss index; let go earlier, it is a short
// press that only chooses it (its details stay shown). Pointing at it (hover or focus) shows its
// caption, description and hold prompt and fires hoverShowBossRecord with its level 1..3.
//
// It is held with the mouse or a finger (pointer down and up) or, while it has the focus, with
// "Submit" (Enter, Space, the south button) pressed and released.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/EventHandlers.h"
#include "shell/Boss.h"
#include "shell/Difficulty.h"

namespace platform {
class AudioSource;
class Image;
class Object;
class Text;
}  // namespace platform

class CombatRecord;
class DaSheng_ToughLevel;
class GuangZhi_ToughLevel;
class HXF_ToughLevel;

class LongPressToBegin : public platform::Component,
                         public platform::IPointerEnterHandler,
                         public platform::IPointerExitHandler,
                         public platform::IPointerDownHandler,
                         public platform::IPointerUpHandler,
                         public platform::ISelectHandler,
                         public platform::IDeselectHandler,
                         public platform::ISubmitHandler,
                         public platform::ISubmitReleaseHandler {
  public:
    float longpress_progress = 0.0f;
    bool isPointerDown = false;
    bool longPressComplete = false;
    double pressStartTime = 0.0;
    platform::Ref<platform::AudioSource> longPressAudio;  // its own: the hold sound
    // The button last chosen by a short press, shared by the three.
    static inline LongPressToBegin* CurrentlySelected = nullptr;
    float longPressDuration = 1.1f;
    platform::Ref<platform::Image> progressSlider;
    Boss currentBoss = Boss::GuangZhi;
    Difficulty currentSelectedDiffculty = Difficulty::xingzhe;
    platform::Ref<platform::Text> xingzhe_name, rusheng_name, qitian_name;
    platform::Ref<platform::Object> longpress_to_challenge, discribe;
    DaSheng_ToughLevel* daSheng_ToughLevel = nullptr;
    HXF_ToughLevel* hXF_ToughLevel = nullptr;
    GuangZhi_ToughLevel* guangZhi_ToughLevel = nullptr;
    CombatRecord* combatRecord = nullptr;
    platform::SceneEvent<int> hoverShowBossRecord;  // the level 1..3 pointed at
    platform::SceneEvent<int> LongPressCompleted;   // the boss index 1..3 to start

    // 1..3; other values change nothing.
    void SetBoss(int bossIndex);
    void ShowButtonDetail();
    void HideButtonDetail();
    void OnLongPressCompleted();

    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnSelect(platform::BaseEventData& eventData) override;
    void OnDeselect(platform::BaseEventData& eventData) override;
    void OnSubmit(platform::BaseEventData& eventData) override;
    void OnSubmitRelease(platform::BaseEventData& eventData) override;

  protected:
    void OnCreate() override;
    // Shown while already holding the focus (the panel gave it to this button as it opened, before
    // the button was enabled to hear of it): that is its selection, and its details show.
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    void BeginPress();
    void EndPress();
    void ResetPress();
    void SetFill(float amount);
};
