#include "shell/InitialLoad.h"

#include "platform/core/World.h"

void InitialLoad::OnCreate() {
    // Single mode closes every other scene, the start-up scene with this component included.
    // The platform activates a scene as soon as it is built; there are no load priorities.
    world().LoadScene(persistentScene, platform::LoadSceneMode::Single);
}
