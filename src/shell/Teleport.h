#pragma once
// Turns a button press or a scene event into a scene-change request on the load-request channel.
// Each operation raises the channel with one of the scene descriptors set in the scene and returns
// at once; the scene loader serves the request (or drops it while another one is being served).

#include "platform/core/Component.h"

class GameSceneEvent;
class SceneLoadEvent;

class Teleport : public platform::Component {
  public:
    SceneLoadEvent* sceneLoadEvent = nullptr;  // the load-request channel
    GameSceneEvent* sceneToGo = nullptr;
    GameSceneEvent* sceneToBack = nullptr;
    GameSceneEvent* BossDashengScene = nullptr;
    GameSceneEvent* BossTigerPioneerScene = nullptr;
    GameSceneEvent* BossGuangZhiScene = nullptr;
    GameSceneEvent* trainScene = nullptr;
    GameSceneEvent* mainScene = nullptr;
    GameSceneEvent* menuScene = nullptr;
    GameSceneEvent* guideScene = nullptr;

    void Transition();
    void BackToPreviousScene();
    // The boss index of the menu: 1 DaSheng, 2 the Tiger Vanguard, 3 GuangZhi; others do nothing.
    void GoToBossScene(int bossIndex);
    void GoToBossDaShengScene();
    void GoToBossTigerPioneerScene();
    void GoToBossGuangZhiScene();
    void GoToTrain();
    void GoToMainScene();  // without a fade
    void GoToMenu();
    void BackToMenu();  // without a fade
    void GoToGuide();

  private:
    void Request(GameSceneEvent* scene, bool fadeScreen);
};
