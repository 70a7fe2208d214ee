#pragma once
// A sound line: a component that plays one clip at a time, plus any number of overlapping one-shots.
//
//   source.clip = music;  source.loop = false;  source.volume = 0.5f;
//   source.Play();                          // from the start, replacing what the line played
//   if (source.clip.length() - source.time() <= 1.0f) ...
//   source.PlayOneShot(hit, 0.8f);          // on top; `clip` stays as it was
//
// `volume` (0..1) and `loop` are plain fields: changes reach the sound at the end of the frame,
// one-shots included. A stopped line, and one whose clip ended, reports time() 0. Disabling the
// component or deactivating its object stops it.
//
// The line needs an AudioSystem in its World; without one it stays silent and says so once.

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSystem;

class AudioSource : public Component {
  public:
    AudioClip clip;
    float volume = 1.0f;
    bool loop = false;
    // The mixer group the line sounds through (the music or the effects level); read when a clip
    // or one-shot starts.
    MixerGroup outputGroup = MixerGroup::Master;

    // Plays `clip` from the start; with no clip the line falls silent.
    void Play();
    // Plays `other` once at volume × volumeScale, overlapping whatever sounds.
    void PlayOneShot(const AudioClip& other, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and the one-shots where they are; Play and Stop also end a pause.
    void Pause();
    void UnPause();

    // The clip or a one-shot is sounding (a paused line is not).
    bool isPlaying() const;
    // Playback position of the clip in seconds; 0 when stopped.
    float time() const;
    // Moves the playing (or paused) clip to `seconds`, kept inside the clip; ignored when stopped.
    void SetTime(float seconds);

  protected:
    void OnLateFrame() override;
    void OnDisable() override;

  private:
    AudioSystem* Audio() const;
    // The system, if this line may play now; otherwise warns and answers null.
    AudioSystem* AudioForPlay(const char* what);

    mutable AudioSystem* audio_ = nullptr;
    mutable bool warnedNoSystem_ = false;
    std::uint32_t line_ = 0;
    VoiceHandle voice_;
    float sentVolume_ = 1.0f;
    bool sentLoop_ = false;
};

}  // namespace platform
