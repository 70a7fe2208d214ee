#include "content/BattleScene.h"

#include <utility>

#include "audio/AudioManager.h"
#include "audio/EnemyAudio.h"
#include "audio/PlayerAudio.h"
#include "audio/UIAudio.h"
#include "content/BattleHud.h"
#include "content/Battles.h"
#include "content/FighterReadability.h"
#include "content/GauntletFight.h"
#include "content/PanelCancel.h"
#include "content/PhysicsLayers.h"
#include "content/PlayerPrefab.h"
#include "content/Scenes.h"
#include "content/menu/MenuScene.h"
#include "content/sound/SoundKit.h"
#include "enemy/BossController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Vignette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/Character.h"
#include "player/Data.h"
#include "player/FashuSkill.h"
#include "player/FirstFall.h"
#include "player/TimeManager.h"
#include "presentation/CameraControl.h"
#include "presentation/EnemyStatBar.h"
#include "presentation/LowHealthVignette.h"
#include "presentation/PlayerStatBar.h"
#include "queue/MobileUIController.h"
#include "queue/SliderTouchArea.h"
#include "queue/Spawner.h"
#include "queue/UITouchAreaController.h"
#include "shell/Channels.h"
#include "shell/CombatRecord.h"
#include "shell/ControlLayout.h"
#include "shell/EventChannels.h"
#include "shell/GauntletRun.h"
#include "shell/InterruptionPause.h"
#include "shell/Teleport.h"
#include "shell/UIManager.h"
#include "shell/text/ShownNames.h"
#include "ui/BattleData.h"
#include "ui/BattleLoseEffect.h"
#include "ui/BattleWinFont.h"
#include "ui/GameOver.h"
#include "ui/PrepareToFight.h"
#include "ui/Record.h"

namespace content {
namespace {

using platform::Object;

// The rig first: its late frame runs before the backdrop's parallax layers read it.
Object& BuildCamera() {
    Object& camera = platform::World::Current().CreateObject("Camera");
    // The rig stays at the origin: the camera control writes where it looks as the follow offset.
    camera.transform.localPosition = {0, 0};
    auto& rig = camera.AddComponent<platform::CameraRig>();
    rig.orthographicSize = 55.0f;
    return camera;
}

// A clip kept where a component may point at it for the whole run.
template <class Make>
platform::AudioClip& StoredClip(std::string_view name, Make make) {
    auto& slot = platform::Assets::Get<platform::AudioClip>("clip:" + std::string(name));
    if (slot.samples() == 0) slot = make();
    return slot;
}

// The battle's end as its listeners see it: the first fall among both fighters, told as a victory
// when the boss fell and as a defeat when the player did.
class BattleEnd {
  public:
    BattleEnd(FirstFall& firstFall, Data& boss) : firstFall_(firstFall), boss_(boss) {}

    template <class C>
    void OnVictory(C* owner, void (C::*method)()) {
        Add(owner, true, [owner, method] { (owner->*method)(); });
    }
    template <class C, class F>
    void OnVictory(C* owner, F react) {
        Add(owner, true, std::move(react));
    }
    template <class C>
    void OnDefeat(C* owner, void (C::*method)()) {
        Add(owner, false, [owner, method] { (owner->*method)(); });
    }
    template <class C, class F>
    void OnDefeat(C* owner, F react) {
        Add(owner, false, std::move(react));
    }

  private:
    template <class C, class F>
    void Add(C* owner, bool bossFell, F react) {
        Data* boss = &boss_;
        firstFall_.onFirstFall.AddListener(owner, [boss, bossFell, react](Data& fallen) {
            if ((&fallen == boss) == bossFell) react();
        });
    }

    FirstFall& firstFall_;
    Data& boss_;
};

}  // namespace

UIManager& WireFightUI(Object& manager, const BattleHud& hud, bool keyboardLayout) {
    auto& ui = manager.AddComponent<UIManager>();
    ui.playerStatBar = hud.playerStatBar;
    ui.enemyStatBar = hud.enemyStatBar;
    ui.pausePanel = hud.pause.panel;
    ui.guidePanel = hud.guide.panel;
    ui.volumeSlider = hud.pause.volume;
    ui.mobileUIController = hud.touch.controller;
    ui.spawnerMobile = &hud.touchQueue->object();
    ui.spawnerWin = hud.keyboardQueueRow;
    ui.skillNumOnWindows = hud.keyboardSlotNumbers;
    ui.spellBtnOnWindows = hud.keyboardSpellIcons;
    ui.keyboardLayout = keyboardLayout;
    ui.maskAppear.AddListener(hud.fashuSkill, &FashuSkill::MaskAppear);
    ui.pauseEvent = &channels::pause.Get();
    ui.dataEvent = &channels::health.Get();
    ui.syncVolumeEvent = &channels::syncVolume.Get();
    // The pause panel and the control guide.
    hud.pause.resume->onClick.AddListener(&ui, &UIManager::TogglePausePanel);
    hud.touch.settingsButton->onClick.AddListener(&ui, &UIManager::TogglePausePanel);
    hud.pause.guide->onClick.AddListener(&ui, &UIManager::ViewGuideWhenPause);
    hud.guide.back->onClick.AddListener(&ui, &UIManager::TurnOffGuide);
    hud.guide.touchArea->touchEvent.AddListener(&ui, &UIManager::TurnOffGuide);
    // The gamepad's east button backs out as 继续 and 返回 do.
    hud.pause.cancel->onCancel.AddListener(&ui, &UIManager::TogglePausePanel);
    hud.guide.cancel->onCancel.AddListener(&ui, &UIManager::TurnOffGuide);
    hud.pause.volume->onValueChanged.AddListener([](float v) { channels::volume.Get().RaisedEvent(v); });
    // A pad pulled out or the window left pauses the fight through this manager, saying why.
    auto& interruptions = manager.AddComponent<InterruptionPause>();
    interruptions.uiManager = &ui;
    interruptions.noticePlate = hud.pause.noticePlate;
    interruptions.notice = hud.pause.notice;
    return ui;
}

void WireBattleCamera(Object& camera, Object& player, Object& opponent) {
    auto& rig = *camera.GetComponent<platform::CameraRig>();
    auto& control = camera.AddComponent<CameraControl>();
    control.virtualCamera = &rig;
    control.confiner2D = &rig;
    control.cameraOffset2D = &rig;
    control.impulseSource = &rig.impulseSource;
    control.strongImpulseSource = &rig.strongImpulseSource;
    control.normalCamera_minOrthoSize = 55.0f;
    control.normalCamera_minOffsetY = 32.0f;
    control.closeCamera_minOrthoSize = 42.0f;
    control.closeCamera_minOffsetY = 26.0f;
    control.minOrthoSize = 55.0f;
    control.minOffsetY = 32.0f;
    control.playerColl = player.GetComponent<platform::BoxCollider>();
    control.enemyColl = opponent.GetComponent<platform::BoxCollider>();
    control.cameraShakeEvent = &channels::cameraShake.Get();
    control.cameraZoomEvent = &channels::cameraZoom.Get();
    control.afterLoadedEvent = &channels::afterLoaded.Get();
}

BattleStage BeginBattle(const ArenaPalette& palette) {
    if (auto* physics = platform::World::Current().GetSystem<platform::PhysicsWorld>())
        SetBattleLayers(*physics);
    BattleStage stage;
    stage.camera = &BuildCamera();
    BuildArena(palette);
    stage.player = &BuildPlayer();
    stage.character = stage.player->GetComponent<Character>();
    return stage;
}

void FinishBattle(BattleStage& stage, BossController& boss, const BattleDefinition& battle) {
    platform::World& world = platform::World::Current();
    Character& character = *stage.character;
    Data& playerData = *stage.player->GetComponent<Data>();
    Data& bossData = *boss.GetComponent<Data>();

    BattleHudOptions hudOptions;
    hudOptions.bossName = std::string(ShownName(battle.displayName));
    hudOptions.player = &character;
    hudOptions.queueUser = &character;
    BattleHud hud = BuildBattleHud(hudOptions);

    // The layout chosen for this battle: the slot keys ask the row on screen (the touch row of
    // eight, or the keyboard row of ten), and the guide names the keys that row has.
    const bool keyboardLayout = BattleControlLayout() == ControlLayout::Keyboard;
    Spawner* queueInUse = keyboardLayout ? static_cast<Spawner*>(hud.keyboardQueue) : hud.touchQueue;
    WirePlayer(character, &boss.object(), hud.fashuSkill, queueInUse);
    hud.guide.slotKeys->text = GuideSlotKeys(keyboardLayout);
    WireBattleCamera(*stage.camera, *stage.player, boss.object());
    WireFighterReadability(*stage.player, boss.object());
    character.reading.AddListener(&boss, &BossController::IsPlayerAttack);
    for (Data* record : {&playerData, &bossData}) {
        record->OnHealthChange.AddListener([](Data& d) { channels::health.Get().OnHealthChange(d); });
    }

    Object& manager = world.CreateObject("BattleManager");
    // Blows keep landing on a fallen fighter and each raises its OnDie again; the battle ends once,
    // with whichever fighter fell first, and the other's later fall changes nothing of it.
    auto& battleEnd = manager.AddComponent<FirstFall>();
    battleEnd.Watch(playerData);
    battleEnd.Watch(bossData);
    BattleEnd end(battleEnd, bossData);

    // The screen's edge darkens while the fighter is low on health and flashes round on victory.
    Object& vignetteObject = world.CreateObject("LowHealthVignette");
    auto& screenVignette = vignetteObject.AddComponent<platform::Vignette>();
    auto& vignette = vignetteObject.AddComponent<LowHealthVignette>();
    vignette._volume = &vignetteObject;
    vignette._vignette = &screenVignette;
    vignette.dataEvent = &channels::health.Get();

    auto& teleport = manager.AddComponent<Teleport>();
    teleport.sceneLoadEvent = &channels::loadRequest.Get();
    PointAtBattleScenes(teleport);
    teleport.sceneToGo = &BattleSceneDescriptor(battle);
    teleport.menuScene = &MenuSceneDescriptor();

    WireFightUI(manager, hud, keyboardLayout);

    // Every way out of the battle goes through the scene loader.
    for (platform::Button* restart : {hud.pause.restart, hud.winPanel.restart, hud.losePanel.restart}) {
        restart->onClick.AddListener(&teleport, &Teleport::Transition);
    }
    // 返回菜单: back to the menu with a fade (from the pause panel the loader's wait runs in real
    // time, so a paused battle leaves too).
    for (platform::Button* quit : {hud.pause.quit, hud.winPanel.quit, hud.losePanel.quit}) {
        quit->onClick.AddListener(&teleport, &Teleport::GoToMenu);
    }

    auto& timer = manager.AddComponent<TimeManager>();
    auto& combatRecord = platform::Assets::Get<CombatRecord>("CombatRecord");
    timer.combatRecord = &combatRecord;
    timer.speedText_1 = hud.timerText;
    timer.speedText_2 = hud.result.time;
    timer.panel_new = hud.result.newRecord;
    timer.anim_new = hud.result.newRecord;
    if (hud.result.record != nullptr) hud.result.record->combatRecord = &combatRecord;

    auto& battleData = hud.result.panel->AddComponent<BattleData>();
    battleData.combatRecord = &combatRecord;
    battleData.currentBossDifficulty = hud.result.currentBossDifficulty;
    battleData.ballCount = hud.result.ballCount;
    battleData.cumulativeHarm = hud.result.cumulativeHarm;
    battleData.maximumDamagePerShot = hud.result.maximumDamagePerShot;
    battleData.cumulativeInjury = hud.result.cumulativeInjury;
    battleData.medicineCount = hud.result.medicineCount;
    battleData.drinkCount = hud.result.drinkCount;
    battleData.perfectDodgeCount = hud.result.perfectDodgeCount;
    battleData.parryCount = hud.result.parryCount;
    battleData.fourBallCount = hud.result.fourBallCount;
    hud.gameOver->battleData = &battleData;

    // Sound: the fighters' cues, the battle frame's clips, the music through the persistent manager.
    auto& playerAudio = stage.player->AddComponent<PlayerAudio>();
    sound::WirePlayerAudio(playerAudio);
    // A boss whose prefab brings its own cues (the Tiger Vanguard's) keeps them; the others get
    // the boss cues of their row.
    EnemyAudio* bossAudio = boss.GetComponent<EnemyAudio>();
    if (bossAudio == nullptr) {
        bossAudio = &boss.object().AddComponent<EnemyAudio>();
        sound::WireEnemyAudio(*bossAudio, battle.sounds);
    }
    EnemyAudio& enemyAudio = *bossAudio;
    auto& uiAudio = manager.AddComponent<UIAudio>();
    sound::WireUIAudio(uiAudio);
    bossData.OnFrozen.AddListener(&enemyAudio,
                                  [&enemyAudio](platform::Transform&) { enemyAudio.PlayOnFrozenAudio(); });
    FirstFall::Of(bossData).onFirstFall.AddListener(&enemyAudio,
                                                    [&enemyAudio](Data&) { enemyAudio.PlayDieAudio(); });
    FirstFall::Of(playerData).onFirstFall.AddListener(&enemyAudio, [&enemyAudio](Data&) {
        enemyAudio.PlayLineWhenPlayerDie();
    });
    end.OnVictory(&uiAudio, &UIAudio::PlayBattlewinAudio);
    if (Object* music = world.FindByName("AudioManager")) {
        if (auto* audioManager = music->GetComponent<AudioManager>()) {
            // The music line takes this battle's theme; the countdown starts it.
            sound::SetMusicTheme(sound::BattleMusic(battle.musicTheme));
            end.OnVictory(audioManager, &AudioManager::EnemyStopBGM);
            end.OnDefeat(audioManager, &AudioManager::PlayerStopBGM);
        }
    }

    // The countdown opens the fight: the timer starts and the fighter takes input.
    hud.countdown->UIAudioEvent = &channels::UIFX.Get();
    hud.countdown->BGMAudioEvent = &channels::BGM.Get();
    hud.countdown->prepareClip = &StoredClip("battle_get_ready", sound::GetReadyClip);
    hud.countdown->BGM =
        &StoredClip(battle.musicTheme, [&battle] { return sound::BattleMusic(battle.musicTheme); });
    hud.defeat->baizhenClip = &StoredClip("battle_defeat_gong", sound::DefeatClip);
    hud.countdown->BeginToFight.AddListener(&timer, &TimeManager::StartTimer);
    hud.countdown->BeginToFight.AddListener(&character, &Character::GameBegin);
    hud.defeat->audioEvent = &channels::UIFX.Get();

    // The end: the boss's fall is a victory, the fighter's a defeat.
    GameOver* gameOver = hud.gameOver;
    // In 连战 a win with bosses still to come leads on to the next fight, not to the win panel, and
    // the run, not the boss, keeps the best time.
    const bool inRun = GauntletRun::Get().active();
    end.OnVictory(hud.victory, &BattleWinFont::SetupBattlewinFont);
    if (!inRun || GauntletRun::Get().LastFight()) end.OnVictory(gameOver, &GameOver::SetUpGameWinPanel);
    end.OnVictory(&timer, [&timer, inRun] { timer.StopTimer(!inRun); });
    end.OnVictory(&vignette, &LowHealthVignette::BattleWinEffect);
    end.OnDefeat(hud.defeat, &BattleLoseEffect::TriggerGameOver);
    end.OnDefeat(gameOver, &GameOver::SetUpGameLosePanel);
    end.OnDefeat(&timer, [&timer] { timer.StopTimer(false); });
    FirstFall::Of(playerData).onFirstFall.AddListener(&boss, [&boss](Data&) { boss.PlayerDie(); });
    if (inRun) {
        GauntletFightFlow& flow =
            WireGauntletFight({&manager, &hud, &character, &playerData, &timer, &teleport});
        end.OnVictory(&flow, &GauntletFightFlow::Won);
        end.OnDefeat(&flow, &GauntletFightFlow::Lost);
    }
}

void BuildBattle(const BattleDefinition& battle) {
    BattleStage stage = BeginBattle(battle.arena());
    BossController& boss = battle.buildBoss(stage);
    FinishBattle(stage, boss, battle);
}

void RegisterBattleScenes() {
    for (const BattleDefinition& battle : Battles()) {
        if (!battle.Fightable()) continue;
        platform::SceneRegistry::Register(std::string(battle.scene),
                                          [&battle](platform::Scene&) { BuildBattle(battle); });
    }
}

}  // namespace content
