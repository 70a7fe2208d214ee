#pragma once
// The mixer of the world a component lives in, for managers whose mixer was not set by the scene.

namespace platform {
class AudioMixer;
class Component;
}  // namespace platform

// The AudioSystem's mixer, or nullptr when the world has no audio.
platform::AudioMixer* WorldMixer(const platform::Component& component);
