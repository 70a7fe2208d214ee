#pragma once
// The channel assets the game uses, one per role, each with its type fixed beside its name:
//
//   VoidEvent& newGame = channels::newGame.Get();
//   platform::Assets::Get<VoidEvent>(channels::newGame.name);   // the same asset
//
// Content wires a component's channel field with these, e.g. `loader.fadeEvent = &channels::fade.Get();`.

#include <string_view>

#include "platform/core/Assets.h"
#include "shell/EventChannels.h"

template <class T>
struct Channel {
    std::string_view name;

    T& Get() const { return platform::Assets::Get<T>(name); }
};

namespace channels {

// Scene loading: requests, the full-screen fade, and what follows a finished load.
inline constexpr Channel<SceneLoadEvent> loadRequest{"loadRequest"};
inline constexpr Channel<FadeEvent> fade{"fade"};
inline constexpr Channel<VoidEvent> afterLoaded{"afterLoaded"};
inline constexpr Channel<VoidEvent> newGame{"newGame"};

// Menus, pause and volume.
inline constexpr Channel<VoidEvent> pause{"pause"};
inline constexpr Channel<VoidEvent> settingsOpened{"settingsOpened"};
inline constexpr Channel<FloatEventSO> volume{"volume"};          // slider value 0..1
inline constexpr Channel<FloatEventSO> syncVolume{"syncVolume"};  // master volume in decibels

// Battle.
inline constexpr Channel<VoidEvent> cameraShake{
    "cameraShake"};  // OnEventRaised: light, OnHeavyAttackEventRaised: strong
inline constexpr Channel<BoolEventSO> cameraZoom{"cameraZoom"};  // true: zoom in
inline constexpr Channel<DataEvent> health{"health"};

// Sound lines.
inline constexpr Channel<AudioEvent> playerFX{"playerFX"};
inline constexpr Channel<AudioEvent> enemyFX{"enemyFX"};
inline constexpr Channel<AudioEvent> playerVoice{"playerVoice"};
inline constexpr Channel<AudioEvent> enemyVoice{"enemyVoice"};
inline constexpr Channel<AudioEvent> UIFX{"UIFX"};
inline constexpr Channel<AudioEvent> BGM{"BGM"};

}  // namespace channels
