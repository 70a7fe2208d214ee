#include "content/MainScene.h"

#include <string>

#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "audio/EnemyAudio.h"
#include "audio/PlayerAudio.h"
#include "audio/UIAudio.h"
#include "content/BattleHud.h"
#include "content/BattleScene.h"
#include "content/PanelCancel.h"
#include "content/PlayerPrefab.h"
#include "content/SparringScore.h"
#include "content/TarosPrefab.h"
#include "content/menu/MenuScene.h"
#include "content/sound/SoundKit.h"
#include "enemy/Taros2.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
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
#include "shell/GameSceneEvent.h"
#include "shell/Teleport.h"
#include "shell/UIManager.h"
#include "ui/BattleWinFont.h"
#include "ui/PrepareToFight.h"

namespace content {
namespace {

using platform::Object;

constexpr const char* kAdeptName = "陪练武僧";
constexpr const char* kSparringTheme = "battle_theme_guangzhi";

// A clip kept where a component may point at it for the whole run.
template <class Make>
platform::AudioClip& StoredClip(std::string_view name, Make make) {
    auto& slot = platform::Assets::Get<platform::AudioClip>("clip:" + std::string(name));
    if (slot.samples() == 0) slot = make();
    return slot;
}

std::string ScoreLine(const SparringScore& score) {
    return fmt::format("胜 {} · 负 {}", score.won, score.lost);
}

// Counts the bout when the first fighter falls and, a few real seconds later, loads the courtyard
// again for the next one.
class SparringBout : public platform::Component {
  public:
    platform::Ref<Teleport> teleport;
    platform::Ref<platform::Text> scoreText;
    platform::Ref<Data> adept;

    void OnFall(Data& fallen) {
        if (ended_) return;
        ended_ = true;
        SparringScore& score = SparringScore::Session();
        const bool won = &fallen == adept.Get();
        const int bout = score.CurrentBout();
        (won ? score.won : score.lost) += 1;
        if (platform::Text* text = scoreText.Get()) text->text = ScoreLine(score);
        platform::Log::Info("切磋第{}回合结束: {}", bout, won ? "胜" : "负");
        StartRoutine(NextBout());
    }

  private:
    platform::Routine NextBout() {
        co_await platform::WaitRealSeconds(kNextBoutDelay);
        if (Teleport* t = teleport.Get()) t->GoToMainScene();
    }

    bool ended_ = false;
};

void BuildMainScene() {
    platform::World& world = platform::World::Current();
    BattleStage stage = BeginBattle(TempleCourtyardInMorningMist());
    Character& character = *stage.character;
    Data& playerData = *stage.player->GetComponent<Data>();

    TarosOptions adeptOptions;
    adeptOptions.target = stage.player;
    adeptOptions.player = stage.character;
    Taros2& adept = BuildTaros(adeptOptions);
    Data& adeptData = *adept.GetComponent<Data>();

    BattleHudOptions hudOptions;
    hudOptions.bossName = kAdeptName;
    hudOptions.player = &character;
    hudOptions.queueUser = &character;
    BattleHud hud = BuildBattleHud(hudOptions);
    SparringScore& score = SparringScore::Session();
    // The timer's plate at the top carries the session's score: a bout is not timed.
    hud.timerText->text = ScoreLine(score);

    const bool keyboardLayout = BattleControlLayout() == ControlLayout::Keyboard;
    Spawner* queueInUse = keyboardLayout ? static_cast<Spawner*>(hud.keyboardQueue) : hud.touchQueue;
    WirePlayer(character, &adept.object(), hud.fashuSkill, queueInUse);
    hud.guide.slotKeys->text = GuideSlotKeys(keyboardLayout);
    WireBattleCamera(*stage.camera, *stage.player, adept.object());
    character.reading.AddListener(&adept, &Enemy::IsPlayerAttack);
    for (Data* record : {&playerData, &adeptData}) {
        record->OnHealthChange.AddListener([](Data& d) { channels::health.Get().OnHealthChange(d); });
    }

    Object& manager = world.CreateObject("SparringManager");
    auto& firstFall = manager.AddComponent<FirstFall>();
    firstFall.Watch(playerData);
    firstFall.Watch(adeptData);

    Object& vignetteObject = world.CreateObject("LowHealthVignette");
    auto& screenVignette = vignetteObject.AddComponent<platform::Vignette>();
    auto& vignette = vignetteObject.AddComponent<LowHealthVignette>();
    vignette._volume = &vignetteObject;
    vignette._vignette = &screenVignette;
    vignette.dataEvent = &channels::health.Get();

    auto& teleport = manager.AddComponent<Teleport>();
    teleport.sceneLoadEvent = &channels::loadRequest.Get();
    teleport.mainScene = &MainSceneDescriptor();
    teleport.sceneToGo = &MainSceneDescriptor();
    teleport.menuScene = &MenuSceneDescriptor();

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

    // The pause panel: resume, the guide, 重新开始 starts the bout afresh, 返回菜单 leaves.
    hud.pause.resume->onClick.AddListener(&ui, &UIManager::TogglePausePanel);
    hud.touch.settingsButton->onClick.AddListener(&ui, &UIManager::TogglePausePanel);
    hud.pause.guide->onClick.AddListener(&ui, &UIManager::ViewGuideWhenPause);
    hud.guide.back->onClick.AddListener(&ui, &UIManager::TurnOffGuide);
    hud.guide.touchArea->touchEvent.AddListener(&ui, &UIManager::TurnOffGuide);
    hud.pause.cancel->onCancel.AddListener(&ui, &UIManager::TogglePausePanel);
    hud.guide.cancel->onCancel.AddListener(&ui, &UIManager::TurnOffGuide);
    hud.pause.volume->onValueChanged.AddListener([](float v) { channels::volume.Get().RaisedEvent(v); });
    hud.pause.restart->onClick.AddListener(&teleport, &Teleport::GoToMainScene);
    hud.pause.quit->onClick.AddListener(&teleport, &Teleport::GoToMenu);

    auto& bout = manager.AddComponent<SparringBout>();
    bout.teleport = &teleport;
    bout.scoreText = hud.timerText;
    bout.adept = &adeptData;
    firstFall.onFirstFall.AddListener(&bout, &SparringBout::OnFall);
    firstFall.onFirstFall.AddListener(&adept, [&adept, &playerData](Data& fallen) {
        if (&fallen == &playerData) adept.PlayerDie();
    });
    firstFall.onFirstFall.AddListener(hud.victory, [victory = hud.victory, &adeptData](Data& fallen) {
        if (&fallen == &adeptData) victory->SetupBattlewinFont();
    });

    // Sound: the fighters' cues and the frame's clips.
    auto& playerAudio = stage.player->AddComponent<PlayerAudio>();
    sound::WirePlayerAudio(playerAudio);
    EnemyAudio& adeptAudio = *adept.GetComponent<EnemyAudio>();
    auto& uiAudio = manager.AddComponent<UIAudio>();
    sound::WireUIAudio(uiAudio);
    adeptData.OnFrozen.AddListener(&adeptAudio,
                                   [&adeptAudio](platform::Transform&) { adeptAudio.PlayOnFrozenAudio(); });
    FirstFall::Of(adeptData).onFirstFall.AddListener(&adeptAudio,
                                                     [&adeptAudio](Data&) { adeptAudio.PlayDieAudio(); });
    FirstFall::Of(playerData).onFirstFall.AddListener(&adeptAudio, [&adeptAudio](Data&) {
        adeptAudio.PlayLineWhenPlayerDie();
    });
    sound::SetMusicTheme(sound::BattleMusic(kSparringTheme));

    // The countdown opens each bout: then the fighter takes input.
    hud.countdown->UIAudioEvent = &channels::UIFX.Get();
    hud.countdown->BGMAudioEvent = &channels::BGM.Get();
    hud.countdown->prepareClip = &StoredClip("battle_get_ready", sound::GetReadyClip);
    hud.countdown->BGM = &StoredClip(kSparringTheme, [] { return sound::BattleMusic(kSparringTheme); });
    hud.countdown->BeginToFight.AddListener(&character, &Character::GameBegin);
    platform::Log::Info("切磋第{}回合开始", score.CurrentBout());
}

}  // namespace

GameSceneEvent& MainSceneDescriptor() {
    auto& descriptor = platform::Assets::Get<GameSceneEvent>(std::string("scene:") + kMainScene);
    descriptor.sceneType = SceneType::Location;
    descriptor.sceneReference = kMainScene;
    return descriptor;
}

void RegisterMainScene() {
    platform::SceneRegistry::Register(kMainScene, [](platform::Scene&) { BuildMainScene(); });
}

}  // namespace content
