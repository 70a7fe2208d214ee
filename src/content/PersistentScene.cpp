#include "audio/AudioManager.h"
#include "audio/LineVolumes.h"
#include "audio/WorldMixer.h"
#include "bosses/DaShengEvadeEnd.h"
#include "content/BattleScene.h"
#include "content/Battles.h"
#include "content/Content.h"
#include "content/GuideScene.h"
#include "content/MainScene.h"
#include "content/Scenes.h"
#include "content/TitleSplash.h"
#include "content/TrainingScene.h"
#include "content/menu/MenuScene.h"
#include "content/sound/SoundKit.h"
#include "enemy/BossStateScripts.h"
#include "enemy/EnemyFlagScripts.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInputBridge.h"
#include "player/HurtAnimation.h"
#include "player/PlayerStateScripts.h"
#include "shell/BackgroundSound.h"
#include "shell/Channels.h"
#include "shell/CountManager.h"
#include "shell/EventChannels.h"
#include "shell/FadeCanvas.h"
#include "shell/GameSceneEvent.h"
#include "shell/InitialLoad.h"
#include "shell/PlayerInputDefinition.h"
#include "shell/SceneLoader.h"

namespace content {
namespace {

using platform::Object;

// The screen-wide black the loader fades in and out, over everything else.
void BuildFadeCanvas(platform::World& world) {
    Object& canvasObject = world.CreateObject("FadeCanvas");
    auto& canvas = canvasObject.AddComponent<platform::Canvas>();
    canvas.sortingOrder = platform::kCanvasOrderLimit;
    Object& imageObject = canvasObject.CreateChild("fadeImage");
    imageObject.AddComponent<platform::RectTransform>().StretchToParent();
    auto& image = imageObject.AddComponent<platform::Image>();
    image.color = platform::Color::Clear();
    image.raycastTarget = false;
    auto& fade = canvasObject.AddComponent<FadeCanvas>();
    fade.fadeImage = &image;
    fade.fadeEvent = &channels::fade.Get();
}

void BuildSceneLoader(platform::World& world) {
    auto& loader = world.CreateObject("SceneLoader").AddComponent<SceneLoader>();
    // A run started on a battle goes straight to it; every other run opens on the menu.
    loader.mainmenuScene = StartsInMenu() ? &MenuSceneDescriptor() : nullptr;
    loader.fadeDuration = 0.5f;
    loader.afterLoadedEvent = &channels::afterLoaded.Get();
    loader.newGameEvent = &channels::newGame.Get();
    loader.fadeEvent = &channels::fade.Get();
    loader.loadEvent = &channels::loadRequest.Get();
}

void BuildPersistentScene(platform::Scene& /*scene*/) {
    platform::World& world = platform::World::Current();
    BuildSceneLoader(world);
    BuildFadeCanvas(world);
    // Set before the component is enabled, so that it listens from the start.
    world.CreateObject("CountManager").AddComponent<CountManager>().newGameEvent = &channels::newGame.Get();
    // The six sound lines and the music (each battle hands its theme through the music channel).
    AudioManager& audio =
        sound::AddAudioManager(world.CreateObject("AudioManager"), FindBattle(Boss::GuangZhi)->musicTheme);
    // The music and effects levels the player chose last time, heard from the first sound on.
    if (platform::AudioMixer* mixer = WorldMixer(audio)) ApplyStoredLineVolumes(*mixer);
    // The sound steps back while the window is in the background.
    world.CreateObject("BackgroundSound").AddComponent<BackgroundSound>();
    Object& events = world.CreateObject("EventSystem");
    events.AddComponent<platform::EventSystem>();
    events.AddComponent<platform::UiInputBridge>().actions = BuildPlayerInputControlAsset();
    // The game's name greets the player on the first frame; the menu is drawn over it. A run that
    // goes straight to a battle shows the battle first: its title comes with the menu, if ever.
    if (StartsInMenu()) EnsureTitleSplash();
}

void BuildStartupScene(platform::Scene& /*scene*/) {
    platform::World::Current().CreateObject("InitialLoad").AddComponent<InitialLoad>().persistentScene =
        kPersistentScene;
}

}  // namespace

namespace {
bool startsInMenu = true;
}

void SetStartsInMenu(bool menu) {
    startsInMenu = menu;
}

bool StartsInMenu() {
    return startsInMenu;
}

void EnsureTitleSplash() {
    platform::World& world = platform::World::Current();
    if (world.FindByName(kTitleSplashObject) != nullptr) return;
    // It lives with the persistent scene, under every menu and battle scene that comes after.
    platform::Scene* persistent = world.FindScene(kPersistentScene);
    Object& splash = persistent != nullptr ? world.CreateObject(kTitleSplashObject, *persistent)
                                           : world.CreateObject(kTitleSplashObject);
    splash.AddComponent<TitleSplash>(QITIAN_VERSION);
}

GameSceneEvent* SceneDescriptorNamed(std::string_view name) {
    if (name == "menu") return &MenuSceneDescriptor();
    if (name == "main") return &MainSceneDescriptor();
    if (name == "guide") return &GuideSceneDescriptor();
    if (name == kTrainingSceneOption) return &TrainingSceneDescriptor();
    return nullptr;
}

GameSceneEvent& GuangZhiSceneDescriptor() {
    return BattleSceneDescriptor(*FindBattle(Boss::GuangZhi));
}

void RegisterContent() {
    // The state scripts the animation files name, before any file is read.
    RegisterPlayerStateScripts();
    RegisterHurtAnimation();
    RegisterBossStateScripts();
    RegisterDaShengStateScripts();
    RegisterEnemyFlagScripts();
    platform::SceneRegistry::Register(kStartupScene, BuildStartupScene);
    platform::SceneRegistry::Register(kPersistentScene, BuildPersistentScene);
    RegisterBattleScenes();
    RegisterMenuScene();
    RegisterTrainingScene();
    RegisterMainScene();
    RegisterGuideScene();
}

}  // namespace content
