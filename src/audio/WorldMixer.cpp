/*
 * Finds the AudioSystem in a component's world and returns a pointer to the mixer it holds.
 */
#include "audio/WorldMixer.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"

platform::AudioMixer* WorldMixer(const platform::Component& component) {
    platform::AudioSystem* audio = component.world().GetSystem<platform::AudioSystem>();
    return audio != nullptr ? &audio->mixer() : nullptr;
}
