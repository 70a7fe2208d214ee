#include "content/BattleScene.h"
#include "content/Content.h"
#include "enemy/BossStateScripts.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/render/TitleSplash.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiInputBridge.h"
#include "player/HurtAnimation.h"
#include "player/PlayerStateScripts.h"
#include "shell/CountManager.h"

namespace content {
namespace {

using platform::Object;

void BuildPersistentScene(platform::Scene& /*scene*/) {
    platform::World& world = platform::World::Current();
    world.CreateObject("CountManager").AddComponent<CountManager>();
    Object& events = world.CreateObject("EventSystem");
    events.AddComponent<platform::EventSystem>();
    events.AddComponent<platform::UiInputBridge>();
    // Until the menu exists, the persistent scene greets the player with the game's name.
    world.CreateObject("TitleSplash").AddComponent<platform::TitleSplash>(QITIAN_VERSION);
}

}  // namespace

void RegisterContent() {
    // The state scripts the animation files name, before any file is read.
    RegisterPlayerStateScripts();
    RegisterHurtAnimation();
    RegisterBossStateScripts();
    platform::SceneRegistry::Register(kPersistentScene, BuildPersistentScene);
    RegisterGuangZhiScene();
}

}  // namespace content
