/*
 * Every public operation here picks a scene descriptor and a fade flag and passes them to Request,
 * which raises the load-request channel or does nothing when no channel is set. An unset
 * descriptor is not caught here: it travels on as null, and SceneLoader ignores it with a warning.
 */
#include "shell/Teleport.h"

#include "shell/EventChannels.h"

void Teleport::Request(GameSceneEvent* scene, bool fadeScreen) {
    if (sceneLoadEvent != nullptr) sceneLoadEvent->RaiseLoadRequestEvent(scene, fadeScreen);
}

void Teleport::Transition() {
    Request(sceneToGo, true);
}

void Teleport::BackToPreviousScene() {
    Request(sceneToBack, true);
}

void Teleport::GoToBossScene(int bossIndex) {
    switch (bossIndex) {
        case 1:
            GoToBossDaShengScene();
            break;
        case 2:
            GoToBossTigerPioneerScene();
            break;
        case 3:
            GoToBossGuangZhiScene();
            break;
        // An index outside 1 to 3 raises no request, so the current scene stays.
        default:
            break;
    }
}

void Teleport::GoToBossDaShengScene() {
    Request(BossDashengScene, true);
}

void Teleport::GoToBossTigerPioneerScene() {
    Request(BossTigerPioneerScene, true);
}

void Teleport::GoToBossGuangZhiScene() {
    Request(BossGuangZhiScene, true);
}

void Teleport::GoToTrain() {
    Request(trainScene, true);
}

void Teleport::GoToMainScene() {
    Request(mainScene, false);
}

void Teleport::GoToMenu() {
    Request(menuScene, true);
}

void Teleport::BackToMenu() {
    Request(menuScene, false);
}

void Teleport::GoToGuide() {
    Request(guideScene, true);
}
