#pragma once
// The event channels: data assets (kept in platform::Assets, so they outlive every scene) through
// which components announce things to listeners they hold no reference to. Listeners add their
// callbacks when enabled and remove the same ones when disabled; a raise calls every callback of
// the list in the order added, synchronously. See ListenerList.h for the list's rules.

#include "platform/core/Math.h"
#include "shell/GameSceneEvent.h"
#include "shell/ListenerList.h"

class FighterHealth;
namespace platform {
class AudioClip;
}

class VoidEvent {
  public:
    ListenerList<> OnEventRaised;
    ListenerList<> OnHeavyAttackEventRaised;

    void RaisedEvent() { OnEventRaised.Invoke(); }
    void HeavyAttackRaisedEvent() { OnHeavyAttackEventRaised.Invoke(); }
};

class FloatEventSO {
  public:
    ListenerList<float> OnEventRaised;

    void RaisedEvent(float amount) { OnEventRaised.Invoke(amount); }
};

class BoolEventSO {
  public:
    ListenerList<bool> OnEventRaised;

    void RaisedEvent(bool data) { OnEventRaised.Invoke(data); }
};

// Carries the combat-stats record whose health changed.
class DataEvent {
  public:
    ListenerList<FighterHealth&> onEventRaised;

    void OnHealthChange(FighterHealth& data) { onEventRaised.Invoke(data); }
};

// To fade in is to cover the screen (with opaque black), to fade out is to uncover it.
class FadeEvent {
  public:
    ListenerList<platform::Color, float, bool> OnEventRaised;

    void FadeIn(float duration) { RaisedEvent(platform::Color(0.0f, 0.0f, 0.0f, 1.0f), duration, true); }
    void FadeOut(float duration) { RaisedEvent(platform::Color(0.0f, 0.0f, 0.0f, 0.0f), duration, false); }
    void RaisedEvent(platform::Color targetColor, float duration, bool fadeIn) {
        OnEventRaised.Invoke(targetColor, duration, fadeIn);
    }
};

class AudioEvent {
  public:
    ListenerList<platform::AudioClip*> onEventRaised;

    void RaisedEvent(platform::AudioClip* audioClip) { onEventRaised.Invoke(audioClip); }
};

class SceneLoadEvent {
  public:
    ListenerList<GameSceneEvent*, bool> LoadRequestEvent;

    void RaiseLoadRequestEvent(GameSceneEvent* SceneToGo, bool fadeScreen) {
        LoadRequestEvent.Invoke(SceneToGo, fadeScreen);
    }
};
