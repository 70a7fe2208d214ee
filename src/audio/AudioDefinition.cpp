/*
 * Raises the component's own clip by address, on enabling or on request; without a channel it does
 * nothing.
 */
#include "audio/AudioDefinition.h"

#include "shell/EventChannels.h"

void AudioDefinition::OnEnable() {
    if (playOnEnable) PlayAudioClip();
}

void AudioDefinition::PlayAudioClip() {
    if (audioEvent != nullptr) audioEvent->RaisedEvent(&audioClip);
}
