/*
 * Assembles the practice court from the shared battle pieces: the stage and player first, then the
 * boss that targets that player, then the HUD, and last the wiring that needs both fighters and
 * the HUD to exist. Health changes, load requests and sounds go out through the shell's channels,
 * while the restart, the tally and the outlines are components that run by themselves afterwards.
 * What must outlive one build of the court, such as its clips and the scene descriptor, is kept in
 * Assets under fixed names.
 */
#include "content/TrainingScene.h"

#include <fmt/format.h>

#include <string>

#include "audio/PlayerAudio.h"
#include "audio/UIAudio.h"
#include "bosses/DaShengCanQu.h"
#include "content/AreaOutlines.h"
#include "content/BattleHud.h"
#include "content/BattleScene.h"
#include "content/Battles.h"
#include "content/DaShengPrefab.h"
#include "content/FighterReadability.h"
#include "content/HudStyle.h"
#include "content/PanelCancel.h"
#include "content/PhysicsLayers.h"
#include "content/PlayerPrefab.h"
#include "content/TrainingRestart.h"
#include "content/TrainingTally.h"
#include "content/menu/MenuScene.h"
#include "content/sound/SoundKit.h"
#include "enemy/TrainingMode.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/input/Keyboard.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/Character.h"
#include "player/Data.h"
#include "player/FashuSkill.h"
#include "presentation/EnemyStatBar.h"
#include "presentation/PlayerStatBar.h"
#include "queue/MobileUIController.h"
#include "queue/Spawner.h"
#include "queue/UITouchAreaController.h"
#include "shell/Channels.h"
#include "shell/ControlLayout.h"
#include "shell/EventChannels.h"
#include "shell/GameSceneEvent.h"
#include "shell/Teleport.h"
#include "shell/UIManager.h"
#include "shell/text/ShownNames.h"
#include "shell/text/Texts.h"
#include "ui/PrepareToFight.h"

namespace content {
namespace {

using platform::Object;
using platform::Vec2;

// A clip kept where a component may point at it for the whole run.
template <class Make>
platform::AudioClip& StoredClip(std::string_view name, Make make) {
    // A clip with no samples has not been filled yet, so `make` runs on the first request and
    // later builds of the court reuse what it made.
    auto& slot = platform::Assets::Get<platform::AudioClip>("clip:" + std::string(name));
    if (slot.samples() == 0) slot = make();
    return slot;
}

// F3 shows and hides the outlines of the areas.
class AreaOutlineKey : public platform::Component {
  public:
    platform::Ref<AreaOutlines> outlines;

  protected:
    void OnFrame() override {
        if (!platform::Keyboard::WasPressedThisFrame(platform::Key::F3)) return;
        if (AreaOutlines* o = outlines.Get()) o->Toggle();
    }
};

// The three training buttons at the left under the skill-ball row (which has the top centre),
// hidden until TrainingMode shows them.
Object& TrainingButtons(Object& hudRoot, TrainingMode& training) {
    Object& row = hud::Box(hudRoot, "TrainingBtn", {0.0f, 0.0f}, {520, 90}, {320, 400});
    // Each entry pairs a label with the TrainingMode method it calls. Buttons 150 wide at steps of
    // 170 leave 20 units between them, and the outer edges at -245 and 245 stay inside the
    // 520-wide row.
    const struct {
        const char* name;
        TextId label;
        void (TrainingMode::*press)();
        float x;
    } buttons[] = {
        {"slashTrain", TextId::TrainSlash, &TrainingMode::SlashTrain, -170.0f},
        {"standTrain", TextId::TrainStand, &TrainingMode::StandTrain, 0.0f},
        {"jabTrain", TextId::TrainJab, &TrainingMode::JabTrain, 170.0f},
    };
    for (const auto& b : buttons) {
        platform::Button& button = hud::LabelButton(row, b.name, b.label, {0.5f, 0.5f}, {b.x, 0}, {150, 80});
        button.onClick.AddListener(&training, b.press);
    }
    row.SetActive(false);
    return row;
}

// The counting panel under the buttons, with the keys the court answers.
TrainingTally& CountingPanel(Object& hudRoot, Data& player, Data& boss) {
    // Centred at y 580 and 250 tall, the panel starts at 455, 10 units below the button row, which
    // ends at 400 + 45 = 445; moving one means moving the other.
    Object& panel = hud::Panel(hudRoot, "TrainingPanel", {0.0f, 0.0f}, {520, 250}, {320, 580});
    const auto line = [&panel](const char* name, float y, float size,
                               platform::Color color) -> platform::Text& {
        return hud::Write(hud::Box(panel, name, {0.5f, 0.0f}, {480, 50}, {0, y}), "", size, color,
                          platform::TextAnchor::MiddleLeft);
    };
    // The tally gets its fighters and texts after it is added, so it leaves reading them to its
    // first frame.
    auto& tally = panel.AddComponent<TrainingTally>();
    tally.player = &player;
    tally.boss = &boss;
    tally.parryText = &line("parries", 45, 36, hud::kCream);
    tally.dodgeText = &line("dodges", 95, 36, hud::kCream);
    tally.lastBlowText = &line("lastBlow", 145, 36, hud::kGoldBright);
    platform::Text& keys = line("keys", 205, hud::kSmallText, hud::kCreamDim);
    keys.text = Tr(TextId::TrainingKeys);
    // The keys line is one translated text whose length varies, so it may shrink to stay within
    // its 480 units.
    keys.shrinkToFit = true;
    return tally;
}

void BuildTrainingScene() {
    // The definition is used for the boss's name alone and is dereferenced untested, so
    // DaShengCanQu must stay among the known battles.
    const BattleDefinition& battle = *FindBattle(Boss::DaShengCanQu);
    BattleStage stage = BeginBattle(QuietPracticeCourt());
    DaShengOptions options;
    // The stage has to be begun first, because the boss is built with the stage's player as its
    // target.
    options.target = stage.player;
    options.position = {40.0f, 0.0f};
    DaShengCanQu& boss = BuildDaSheng(options);
    auto& training = boss.object().AddComponent<TrainingMode>();
    training.bossController = &boss;

    platform::World& world = platform::World::Current();
    Character& character = *stage.character;
    Data& playerData = *stage.player->GetComponent<Data>();
    Data& bossData = *boss.GetComponent<Data>();

    BattleHudOptions hudOptions;
    hudOptions.bossName =
        fmt::format(fmt::runtime(Tr(TextId::TrainingBossName)), ShownName(battle.displayName));
    hudOptions.player = &character;
    hudOptions.queueUser = &character;
    BattleHud hud = BuildBattleHud(hudOptions);
    // The court keeps no time: the timer's plate is put away.
    if (platform::Object* plate = hud.timerText->object().parent()) plate->SetActive(false);
    training.TrainingBtn = &TrainingButtons(*hud.root, training);
    CountingPanel(*hud.root, playerData, bossData);

    const bool keyboardLayout = BattleControlLayout() == ControlLayout::Keyboard;
    // The two queues are different types, so one side is cast to Spawner to give the conditional a
    // common type; the player is then wired to the queue of the layout in use.
    Spawner* queueInUse = keyboardLayout ? static_cast<Spawner*>(hud.keyboardQueue) : hud.touchQueue;
    WirePlayer(character, &boss.object(), hud.fashuSkill, queueInUse);
    hud.guide.slotKeys->text = GuideSlotKeys(keyboardLayout);
    WireBattleCamera(*stage.camera, *stage.player, boss.object());
    WireFighterReadability(*stage.player, boss.object());
    character.reading.AddListener(&boss, &BossController::IsPlayerAttack);
    // Both records feed the one health channel and pass themselves along, so a listener can tell
    // whose health changed.
    for (Data* record : {&playerData, &bossData}) {
        record->OnHealthChange.AddListener([](Data& d) { channels::health.Get().OnHealthChange(d); });
    }

    Object& manager = world.CreateObject("TrainingManager");
    auto& teleport = manager.AddComponent<Teleport>();
    teleport.sceneLoadEvent = &channels::loadRequest.Get();
    teleport.trainScene = &TrainingSceneDescriptor();
    teleport.sceneToBack = &MenuSceneDescriptor();
    teleport.menuScene = &MenuSceneDescriptor();
    auto& restart = manager.AddComponent<TrainingRestart>();
    restart.sceneLoadEvent = &channels::loadRequest.Get();
    // The same descriptor as the pause menu's restart uses, so a fall and the button ask for the
    // same scene.
    restart.courtScene = &TrainingSceneDescriptor();
    restart.Watch(playerData, bossData);

    Object& outlineObject = world.CreateObject("AreaOutlines");
    auto& outlines = outlineObject.AddComponent<AreaOutlines>();
    outlines.Collect(*stage.player, kAreaLayer);
    outlines.Collect(boss.object(), kAreaLayer);
    manager.AddComponent<AreaOutlineKey>().outlines = &outlines;

    WireFightUI(manager, hud, keyboardLayout);
    // 重新开始 starts the court again; 返回菜单 leaves it for where it was entered from.
    hud.pause.restart->onClick.AddListener(&teleport, &Teleport::GoToTrain);
    hud.pause.quit->onClick.AddListener(&teleport, &Teleport::BackToPreviousScene);

    // Sound: the fighter's cues and the UI's; DaSheng brings its own. The menus' calm theme plays.
    sound::WirePlayerAudio(stage.player->AddComponent<PlayerAudio>());
    sound::WireUIAudio(manager.AddComponent<UIAudio>());
    sound::SetMusicTheme(sound::MenuMusic());

    // The countdown opens the practice: the fighter takes input.
    hud.countdown->UIAudioEvent = &channels::UIFX.Get();
    hud.countdown->BGMAudioEvent = &channels::BGM.Get();
    hud.countdown->prepareClip = &StoredClip("battle_get_ready", sound::GetReadyClip);
    // The function itself is passed, not its result, so the music is made here only if the stored
    // clip is still empty.
    hud.countdown->BGM = &StoredClip("menu_theme", sound::MenuMusic);
    hud.countdown->BeginToFight.AddListener(&character, &Character::GameBegin);
}

}  // namespace

GameSceneEvent& TrainingSceneDescriptor() {
    // Assets hands back the same object for the same name, so the pointers given to Teleport and
    // TrainingRestart agree with those other callers take; setting the fields again on each call
    // changes nothing.
    auto& descriptor = platform::Assets::Get<GameSceneEvent>("scene:" + std::string(kTrainingScene));
    descriptor.sceneType = SceneType::Location;
    descriptor.sceneReference = kTrainingScene;
    return descriptor;
}

void RegisterTrainingScene() {
    // Only the builder is stored here; BuildTrainingScene runs when the scene is loaded, so this
    // has to be called before the first load request for kTrainingScene.
    platform::SceneRegistry::Register(kTrainingScene, [](platform::Scene&) { BuildTrainingScene(); });
}

}  // namespace content
