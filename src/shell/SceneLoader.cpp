#include "shell/SceneLoader.h"

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "shell/EventChannels.h"
#include "shell/GlobalTimeScale.h"

using platform::LoadSceneMode;
using platform::SceneOperation;

void SceneLoader::OnCreate() {
    currentLoadScene = mainmenuScene;
    if (currentLoadScene != nullptr)
        world().LoadScene(currentLoadScene->sceneReference, LoadSceneMode::Additive);
}

void SceneLoader::OnEnable() {
    if (loadEvent != nullptr) loadEvent->LoadRequestEvent.AddListener(this, &SceneLoader::OnLoadRequestEvent);
}

void SceneLoader::OnDisable() {
    if (loadEvent != nullptr)
        loadEvent->LoadRequestEvent.RemoveListener(this, &SceneLoader::OnLoadRequestEvent);
}

void SceneLoader::OnLoadRequestEvent(GameSceneEvent* requested, bool fade) {
    if (isLoading) return;
    if (requested == nullptr) {
        // A button whose descriptor was left empty. Serving it would unload the current scene and
        // then have nothing to load, leaving the player in front of a black, empty screen with every
        // later request refused; refusing this one keeps the game where it is.
        platform::Log::Warning("场景请求没有目标场景，已忽略");
        return;
    }
    sceneToLoad = requested;
    fadeScreen = fade;
    isLoading = true;
    if (currentLoadScene != nullptr) {
        StartRoutine(UnLoadPreviousScene());
    } else {
        LoadNewScene(sceneToLoad);
    }
}

platform::Routine SceneLoader::UnLoadPreviousScene() {
    if (fadeScreen && fadeEvent != nullptr) fadeEvent->FadeIn(fadeDuration);
    co_await platform::WaitRealSeconds(fadeDuration);
    if (currentLoadScene != nullptr) {
        // Whatever held time in the scene being left (a pause, the countdown, a slow motion) ends
        // with it.
        GlobalTimeScale::Reset();
        const platform::SceneOperationPtr unload = world().UnloadScene(currentLoadScene->sceneReference);
        while (!unload->isDone())
            co_await platform::NextFrame();
    }
    LoadNewScene(sceneToLoad);
}

void SceneLoader::LoadNewScene(GameSceneEvent* newScene) {
    const platform::SceneOperationPtr load =
        world().LoadScene(newScene->sceneReference, LoadSceneMode::Additive);
    // The loader lives in the persistent scene; should it be gone all the same, nobody is told.
    load->OnCompleted([this, life = Life()](SceneOperation& handle) {
        if (life->alive) OnLoadCompleted(handle);
    });
}

void SceneLoader::OnLoadCompleted(SceneOperation& handle) {
    currentLoadScene = sceneToLoad;
    // Objects the content scene makes at run time without a parent belong to it and go with it.
    if (handle.scene() != nullptr) world().SetActiveScene(*handle.scene());
    if (fadeScreen && fadeEvent != nullptr) fadeEvent->FadeOut(fadeDuration);
    isLoading = false;
    if (currentLoadScene->sceneType == SceneType::Menu) return;
    if (afterLoadedEvent != nullptr) afterLoadedEvent->RaisedEvent();
    if (newGameEvent != nullptr) newGameEvent->RaisedEvent();
}
