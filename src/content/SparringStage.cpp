/*
 * Puts one courtyard bout together and hands it back as a SparringStage full of pointers to its
 * parts. The fighters come first, because the HUD, the camera and the listeners are all given
 * them. The manager object follows, carrying the fall watcher, the teleport and the interface
 * sounds. The two wiring helpers run last, since they read their parts out of the half-filled
 * struct. From then on the fight runs through events: health changes, falls, button clicks and the
 * countdown's end each call what was joined here.
 */
#include "content/SparringStage.h"

#include <string>

#include "audio/EnemyAudio.h"
#include "audio/PlayerAudio.h"
#include "audio/UIAudio.h"
#include "content/Battles.h"
#include "content/FighterReadability.h"
#include "content/PanelCancel.h"
#include "content/PlayerPrefab.h"
#include "content/TarosPrefab.h"
#include "content/menu/MenuScene.h"
#include "content/sound/SoundKit.h"
#include "enemy/Taros2.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Vignette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/Character.h"
#include "player/Data.h"
#include "player/FashuSkill.h"
#include "player/FirstFall.h"
#include "presentation/EnemyStatBar.h"
#include "presentation/LowHealthVignette.h"
#include "presentation/PlayerStatBar.h"
#include "queue/MobileUIController.h"
#include "queue/SliderTouchArea.h"
#include "queue/Spawner.h"
#include "queue/UITouchAreaController.h"
#include "shell/Channels.h"
#include "shell/ControlLayout.h"
#include "shell/EventChannels.h"
#include "shell/Teleport.h"
#include "shell/UIManager.h"
#include "shell/text/ShownNames.h"
#include "ui/PrepareToFight.h"

namespace content {
namespace {

using platform::Object;

// The temple's own theme plays in its courtyard.
constexpr const char* kSparringTheme = "battle_theme_guangzhi";

// A clip kept where a component may point at it for the whole run.
template <class Make>
platform::AudioClip& StoredClip(std::string_view name, Make make) {
    // A slot with no samples counts as not yet made, so make runs only then. For
    // "battle_get_ready" the key is "clip:battle_get_ready"; once that slot holds samples, later
    // calls return it as it stands. The reference matters: callers keep its address.
    auto& slot = platform::Assets::Get<platform::AudioClip>("clip:" + std::string(name));
    if (slot.samples() == 0) slot = make();
    return slot;
}

// Needs s.manager, s.hud, s.teleport and s.keyboardLayout filled in already; it sets s.ui itself.
void WireUIManager(SparringStage& s) {
    BattleHud& hud = s.hud;
    UIManager& ui = WireFightUI(*s.manager, hud, s.keyboardLayout);
    s.ui = &ui;

    // The pause panel: resume, the control guide, 重新开始 loads the scene afresh, 返回菜单 leaves.
    Teleport& teleport = *s.teleport;
    hud.pause.restart->onClick.AddListener(&teleport, &Teleport::Transition);
    hud.pause.quit->onClick.AddListener(&teleport, &Teleport::GoToMenu);
}

// Needs both fighters, their records, the HUD and the manager in place, as it dereferences each of
// them.
void WireSound(SparringStage& s) {
    Character& character = *s.stage.character;
    auto& playerAudio = s.stage.player->AddComponent<PlayerAudio>();
    sound::WirePlayerAudio(playerAudio);
    EnemyAudio& adeptAudio = *s.adept->GetComponent<EnemyAudio>();
    auto& uiAudio = s.manager->AddComponent<UIAudio>();
    sound::WireUIAudio(uiAudio);
    // The lambda captures a reference to the component itself, so it does not depend on this
    // function's locals after the return.
    s.adeptData->OnFrozen.AddListener(
        &adeptAudio, [&adeptAudio](platform::Transform&) { adeptAudio.PlayOnFrozenAudio(); });
    FirstFall::Of(*s.adeptData).onFirstFall.AddListener(&adeptAudio, [&adeptAudio](Data&) {
        adeptAudio.PlayDieAudio();
    });
    // The adept's audio listens to both records: its own fall plays the death cue, the player's
    // fall its spoken line.
    FirstFall::Of(*s.playerData).onFirstFall.AddListener(&adeptAudio, [&adeptAudio](Data&) {
        adeptAudio.PlayLineWhenPlayerDie();
    });
    sound::SetMusicTheme(sound::BattleMusic(kSparringTheme));

    // The countdown opens the fight: then the fighter takes input.
    PrepareToFight& countdown = *s.hud.countdown;
    countdown.UIAudioEvent = &channels::UIFX.Get();
    countdown.BGMAudioEvent = &channels::BGM.Get();
    countdown.prepareClip = &StoredClip("battle_get_ready", sound::GetReadyClip);
    countdown.BGM = &StoredClip(kSparringTheme, [] { return sound::BattleMusic(kSparringTheme); });
    // The character's GameBegin hangs on this event, so the listener must be added before the
    // countdown finishes.
    countdown.BeginToFight.AddListener(&character, &Character::GameBegin);
}

}  // namespace

SparringStage BuildSparringStage(const SparringStageOptions& options) {
    platform::World& world = platform::World::Current();
    SparringStage s;
    // The stage comes first because the adept's options below take its player object as target and
    // its character as player.
    s.stage = BeginBattle(TempleCourtyardInMorningMist());
    Character& character = *s.stage.character;
    s.playerData = s.stage.player->GetComponent<Data>();

    TarosOptions adeptOptions;
    adeptOptions.target = s.stage.player;
    adeptOptions.player = s.stage.character;
    adeptOptions.trainingMode = options.trainingMode;
    s.adept = &BuildTaros(adeptOptions);
    s.adeptData = s.adept->GetComponent<Data>();

    BattleHudOptions hudOptions;
    hudOptions.bossName = std::string(ShownName(options.adeptName));
    hudOptions.player = &character;
    hudOptions.queueUser = &character;
    s.hud = BuildBattleHud(hudOptions);

    // The layout is read once and kept, so the queue, the guide's slot keys and the UI manager
    // agree on it.
    s.keyboardLayout = BattleControlLayout() == ControlLayout::Keyboard;
    // The cast gives both branches one type, so either row is held as a plain Spawner.
    s.queue = s.keyboardLayout ? static_cast<Spawner*>(s.hud.keyboardQueue) : s.hud.touchQueue;
    WirePlayer(character, &s.adept->object(), s.hud.fashuSkill, s.queue);
    s.hud.guide.slotKeys->text = GuideSlotKeys(s.keyboardLayout);
    WireBattleCamera(*s.stage.camera, *s.stage.player, s.adept->object());
    WireFighterReadability(*s.stage.player, s.adept->object());
    character.reading.AddListener(s.adept, &Enemy::IsPlayerAttack);
    // Both records report on the one health channel, which is also the channel the low-health
    // vignette is given below.
    for (Data* record : {s.playerData, s.adeptData}) {
        record->OnHealthChange.AddListener([](Data& d) { channels::health.Get().OnHealthChange(d); });
    }

    s.manager = &world.CreateObject("SparringManager");
    s.firstFall = &s.manager->AddComponent<FirstFall>();
    s.firstFall->Watch(*s.playerData);
    s.firstFall->Watch(*s.adeptData);
    // The listener outlives this function, so it copies these two pointers instead of capturing
    // the local struct s, which would leave it a dangling reference.
    Taros2* adept = s.adept;
    Data* playerData = s.playerData;
    s.firstFall->onFirstFall.AddListener(adept, [adept, playerData](Data& fallen) {
        // The watcher covers both records, so the fallen one is told by address: the adept is
        // notified only when it is the player's.
        if (&fallen == playerData) adept->PlayerDie();
    });

    Object& vignetteObject = world.CreateObject("LowHealthVignette");
    auto& screenVignette = vignetteObject.AddComponent<platform::Vignette>();
    auto& vignette = vignetteObject.AddComponent<LowHealthVignette>();
    vignette._volume = &vignetteObject;
    vignette._vignette = &screenVignette;
    vignette.dataEvent = &channels::health.Get();

    auto& teleport = s.manager->AddComponent<Teleport>();
    teleport.sceneLoadEvent = &channels::loadRequest.Get();
    teleport.sceneToGo = options.scene;
    teleport.menuScene = &MenuSceneDescriptor();
    PointAtBattleScenes(teleport);
    s.teleport = &teleport;

    // Both helpers come after the manager and the teleport, whose pointers they follow; moved
    // higher, they would dereference null.
    WireUIManager(s);
    WireSound(s);
    return s;
}

}  // namespace content
