#pragma once
// A settings slider for the music or the effects level: each time it is shown it takes the stored
// value (without telling anyone), and each move is stored and reaches the world's mixer at once.

#include "audio/LineVolumes.h"
#include "platform/core/Component.h"

namespace platform {
class AudioMixer;
class Slider;
}  // namespace platform

class LineVolumeSlider : public platform::Component {
  public:
    VolumeLine line = VolumeLine::Music;
    // The world's mixer when left unset.
    platform::AudioMixer* mixer = nullptr;

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void OnMoved(float value);

    platform::Slider* slider_ = nullptr;
};
