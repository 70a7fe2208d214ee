#include "content/Content.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "shell/CountManager.h"

namespace content {
namespace {

void BuildPersistentScene(platform::Scene& /*scene*/) {
    platform::World& world = platform::World::Current();
    world.CreateObject("CountManager").AddComponent<CountManager>();
}

}  // namespace

void RegisterContent() {
    platform::SceneRegistry::Register(kPersistentScene, BuildPersistentScene);
}

}  // namespace content
