#pragma once
// The opening countdown of a battle scene: the get-ready sound, then 3, 2, 1 and the fight banner
// a real second each over a dark backdrop, with the world frozen (time scale 0) from 0.3 s on. The
// banner starts the backdrop fade and the battle music; a second later the pictures go, time runs
// again and BeginToFight announces the fight, 4.3 real seconds after the scene's first frame.
//
// A pause opened and closed during the countdown leaves the world frozen as it was. If the game is
// paused when the countdown ends, the fight waits: it begins (time runs, BeginToFight) on the first
// frame the pause is over.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneEvent.h"

namespace platform {
class AudioClip;
class Image;
class Object;
}  // namespace platform

class AudioEvent;

class PrepareToFight : public platform::Component {
  public:
    static constexpr float kSoundLeadSeconds = 0.3f;
    static constexpr float kPictureSeconds = 1.0f;

    float fadeDuration = 1.0f;  // real seconds
    platform::Ref<platform::Image> three;
    platform::Ref<platform::Image> two;
    platform::Ref<platform::Image> one;
    platform::Ref<platform::Image> fight;
    platform::Ref<platform::Image> backGround;
    platform::Ref<platform::Object> pausePanel;
    AudioEvent* UIAudioEvent = nullptr;
    AudioEvent* BGMAudioEvent = nullptr;
    platform::AudioClip* prepareClip = nullptr;
    platform::AudioClip* BGM = nullptr;
    platform::SceneEvent<> BeginToFight;

    // 3, 2, 1: that number; 0: the fight banner; 4: nothing; the backdrop with every picture but 4.
    void SwitchImage(int index);
    platform::Routine WaitSwitchImage();
    platform::Routine FadeOut();

  protected:
    void OnFirstFrame() override;

  private:
    bool HeldByPause() const;
};
