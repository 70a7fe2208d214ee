#include "ui/PrepareToFight.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "shell/EventChannels.h"
#include "shell/GlobalTimeScale.h"
#include "ui/OptionalParts.h"

void PrepareToFight::OnFirstFrame() {
    StartRoutine(WaitSwitchImage());
}

void PrepareToFight::SwitchImage(int index) {
    if (index < 0 || index > 4) return;
    parts::Switch(three, index == 3);
    parts::Switch(two, index == 2);
    parts::Switch(one, index == 1);
    parts::Switch(fight, index == 0);
    parts::Switch(backGround, index != 4);
}

bool PrepareToFight::HeldByPause() const {
    // The guide panel opened from the pause holds the game as well, with the pause panel hidden.
    return (pausePanel && pausePanel->activeInHierarchy()) || GlobalTimeScale::Paused();
}

platform::Routine PrepareToFight::WaitSwitchImage() {
    if (UIAudioEvent != nullptr) UIAudioEvent->RaisedEvent(prepareClip);
    co_await platform::WaitRealSeconds(kSoundLeadSeconds);
    GlobalTimeScale::SetCountdownFrozen(true);
    SwitchImage(3);
    co_await platform::WaitRealSeconds(kPictureSeconds);
    SwitchImage(2);
    co_await platform::WaitRealSeconds(kPictureSeconds);
    SwitchImage(1);
    co_await platform::WaitRealSeconds(kPictureSeconds);
    SwitchImage(0);
    StartRoutine(FadeOut());
    if (BGMAudioEvent != nullptr) BGMAudioEvent->RaisedEvent(BGM);
    co_await platform::WaitRealSeconds(kPictureSeconds);
    SwitchImage(4);
    // Paused as the countdown ends: the fight starts once the pause is over, not never. The world
    // stays frozen until then, so nothing moves before the fighter may.
    if (HeldByPause()) co_await platform::WaitWhile([this] { return HeldByPause(); });
    GlobalTimeScale::SetCountdownFrozen(false);
    BeginToFight.Invoke();
}

platform::Routine PrepareToFight::FadeOut() {
    float elapsed = 0.0f;
    while (elapsed < fadeDuration) {
        const float alpha = 0.5f - 0.5f * std::clamp(elapsed / fadeDuration, 0.0f, 1.0f);
        if (backGround) backGround->color = platform::Color(0.14f, 0.14f, 0.14f, alpha);
        elapsed += platform::Time::unscaledDeltaTime;
        co_await platform::NextFrame();
    }
}
