#include "audio/AudioManager.h"

#include <algorithm>

#include "audio/WorldMixer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "shell/EventChannels.h"
#include "shell/VolumeMapping.h"

using platform::AudioClip;
using platform::AudioSource;

void AudioManager::OnCreate() {
    if (mixer == nullptr) mixer = WorldMixer(*this);
}

void AudioManager::OnEnable() {
    if (playerFXEvent) playerFXEvent->onEventRaised.AddListener(this, &AudioManager::OnPlayerFXEvent);
    if (enemyFXEvent) enemyFXEvent->onEventRaised.AddListener(this, &AudioManager::OnEnemyFXEvent);
    if (enemyVoiceAudioEvent)
        enemyVoiceAudioEvent->onEventRaised.AddListener(this, &AudioManager::OnEnemyVoiceFXEvent);
    if (playerVoiceAudioEvent)
        playerVoiceAudioEvent->onEventRaised.AddListener(this, &AudioManager::OnPlayerVoiceFXEvent);
    if (UIFXEvent) UIFXEvent->onEventRaised.AddListener(this, &AudioManager::OnUIFXEvent);
    if (BGMEvent) BGMEvent->onEventRaised.AddListener(this, &AudioManager::OnPlayBGMEvent);
    if (volumeEvent) volumeEvent->OnEventRaised.AddListener(this, &AudioManager::OnVolumeEvent);
    if (pauseEvent) pauseEvent->OnEventRaised.AddListener(this, &AudioManager::OnPauseEvent);
    StartRoutine(ManageBGM());
}

void AudioManager::OnDisable() {
    if (playerFXEvent) playerFXEvent->onEventRaised.RemoveListener(this, &AudioManager::OnPlayerFXEvent);
    if (enemyFXEvent) enemyFXEvent->onEventRaised.RemoveListener(this, &AudioManager::OnEnemyFXEvent);
    if (enemyVoiceAudioEvent)
        enemyVoiceAudioEvent->onEventRaised.RemoveListener(this, &AudioManager::OnEnemyVoiceFXEvent);
    if (playerVoiceAudioEvent)
        playerVoiceAudioEvent->onEventRaised.RemoveListener(this, &AudioManager::OnPlayerVoiceFXEvent);
    if (UIFXEvent) UIFXEvent->onEventRaised.RemoveListener(this, &AudioManager::OnUIFXEvent);
    if (BGMEvent) BGMEvent->onEventRaised.RemoveListener(this, &AudioManager::OnPlayBGMEvent);
    if (volumeEvent) volumeEvent->OnEventRaised.RemoveListener(this, &AudioManager::OnVolumeEvent);
    if (pauseEvent) pauseEvent->OnEventRaised.RemoveListener(this, &AudioManager::OnPauseEvent);
    // The music loop runs only while the manager is enabled, and the fades belong to it.
    StopAllRoutines();
}

void AudioManager::PlayOnLine(AudioSource* line, AudioClip* clip) {
    if (line == nullptr) return;
    // A channel raised without a clip silences the line, as a new clip would replace the old one.
    line->clip = clip != nullptr ? *clip : AudioClip();
    line->Play();
}

void AudioManager::OnPlayerFXEvent(AudioClip* clip) {
    PlayOnLine(PlayerFXSource.Get(), clip);
}

void AudioManager::OnEnemyFXEvent(AudioClip* clip) {
    PlayOnLine(EnemyFXSource.Get(), clip);
}

void AudioManager::OnPlayerVoiceFXEvent(AudioClip* clip) {
    PlayOnLine(PlayerVoiceFXSource.Get(), clip);
}

void AudioManager::OnEnemyVoiceFXEvent(AudioClip* clip) {
    PlayOnLine(EnemyVoiceFXSource.Get(), clip);
}

void AudioManager::OnUIFXEvent(AudioClip* clip) {
    PlayOnLine(UIFXSource.Get(), clip);
}

void AudioManager::OnPlayBGMEvent(AudioClip* /*clip: the music line plays its own*/) {
    AudioSource* music = BGMSource.Get();
    if (music == nullptr) return;
    music->Play();
    StartRoutine(FadeInMusic(0.3f));
}

void AudioManager::OnVolumeEvent(float amount) {
    if (mixer != nullptr) mixer->SetFloat(platform::AudioMixer::kMasterVolume, SliderToDecibels(amount));
}

void AudioManager::OnPauseEvent() {
    float decibels = 0.0f;
    if (mixer == nullptr || !mixer->GetFloat(platform::AudioMixer::kMasterVolume, decibels)) return;
    if (syncVolumeEvent != nullptr) syncVolumeEvent->RaisedEvent(decibels);
}

void AudioManager::PlayerStopBGM() {
    StartRoutine(FadeOutMusic(2.0f));
}

void AudioManager::EnemyStopBGM() {
    StartRoutine(FadeOutMusic(0.1f));
}

platform::Routine AudioManager::FadeInMusic(float fadeDuration) {
    float t = 0.0f;
    if (AudioSource* music = BGMSource.Get()) music->volume = kMusicFadeFloor;
    while (t < fadeDuration) {
        t += platform::Time::deltaTime;
        const float share = std::clamp(t / fadeDuration, 0.0f, 1.0f);
        if (AudioSource* music = BGMSource.Get())
            music->volume = kMusicFadeFloor + (kMusicFullVolume - kMusicFadeFloor) * share;
        co_await platform::NextFrame();
    }
    if (AudioSource* music = BGMSource.Get()) music->volume = kMusicFullVolume;
}

platform::Routine AudioManager::FadeOutMusic(float fadeDuration) {
    float t = 0.0f;
    AudioSource* line = BGMSource.Get();
    const float start = line != nullptr ? line->volume : 0.0f;
    while (t < fadeDuration) {
        t += platform::Time::unscaledDeltaTime;
        const float share = std::clamp(t / fadeDuration, 0.0f, 1.0f);
        if (AudioSource* music = BGMSource.Get()) music->volume = start * (1.0f - share);
        co_await platform::NextFrame();
    }
    if (AudioSource* music = BGMSource.Get()) music->Stop();
}

platform::Routine AudioManager::ManageBGM() {
    for (;;) {
        AudioSource* music = BGMSource.Get();
        // With no music line or no clip there is nothing to measure: keep waiting. A stopped line
        // reads position 0 and is not sounding, so the loop leaves stopped music alone.
        if (music != nullptr && music->clip && music->isPlaying() &&
            music->clip.length() - music->time() <= kLoopLeadSeconds) {
            const platform::RoutineHandle fade = StartRoutine(FadeOutMusic(kLoopLeadSeconds));
            co_await platform::WaitSeconds(kLoopLeadSeconds);
            // The fade-out counts real time and this wait scaled time, so the two end on
            // neighbouring frames in either order. The restart must follow the fade's final stop,
            // or that stop would silence the music for good: wait for it when it is still to come.
            if (IsRunning(fade)) co_await platform::WaitWhile([this, fade] { return IsRunning(fade); });
            if (AudioSource* line = BGMSource.Get()) {
                line->Play();
                StartRoutine(FadeInMusic(kLoopLeadSeconds));
            }
        }
        co_await platform::NextFrame();
    }
}
