#pragma once
// Owns the content scene that sits on top of the persistent scene: the menu at start, then whatever
// the load-request channel asks for. One request at a time:
//
//   request ─► [fade to black] ─► wait fadeDuration real seconds ─► time scale 1 ─► unload the
//   current scene ─► load the new one ─► [fade back] ─► idle ─► (not a menu) after-loaded, new game
//
// The wait happens with or without the fade and on real time, so leaving a paused battle works.
// Requests arriving while one is being served are dropped. The first load of the menu, on
// creation, neither fades nor blocks requests, and raises nothing.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class SceneOperation;
}

class FadeEvent;
class GameSceneEvent;
class SceneLoadEvent;
class VoidEvent;

class SceneLoader : public platform::Component {
  public:
    GameSceneEvent* mainmenuScene = nullptr;     // loaded on creation
    GameSceneEvent* menuLoadScene = nullptr;     // authored; nothing reads it
    GameSceneEvent* currentLoadScene = nullptr;  // the content scene now loaded; none at first
    GameSceneEvent* sceneToLoad = nullptr;       // target of the request being served
    bool fadeScreen = false;
    float fadeDuration = 0.5f;  // real seconds: each fade, and the wait before unloading
    bool isLoading = false;
    VoidEvent* afterLoadedEvent = nullptr;
    VoidEvent* newGameEvent = nullptr;
    FadeEvent* fadeEvent = nullptr;
    SceneLoadEvent* loadEvent = nullptr;

    // The load-request channel's callback.
    void OnLoadRequestEvent(GameSceneEvent* sceneToLoad, bool fadeScreen);
    platform::Routine UnLoadPreviousScene();
    void LoadNewScene(GameSceneEvent* newScene);
    void OnLoadCompleted(platform::SceneOperation& handle);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
