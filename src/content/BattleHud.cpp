#include "content/BattleHud.h"

#include "content/BattlePanelGuard.h"
#include "content/HudStyle.h"
#include "content/QueuePrefab.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "player/Character.h"
#include "player/FashuSkill.h"
#include "presentation/EnemyStatBar.h"
#include "presentation/PlayerStatBar.h"
#include "queue/Spawner.h"
#include "queue/TouchStatus.h"
#include "shell/PlayerBindings.h"
#include "ui/AccessibleLayout.h"
#include "ui/BattleLoseEffect.h"
#include "ui/BattleWinFont.h"
#include "ui/GameOver.h"
#include "ui/PrepareToFight.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;
using namespace hud;

// Top centre: the boss's name over a long bar; the trailing damage bar sits between the track and
// the health.
constexpr float kBossBarHeight = 150.0f;

void BuildBossBar(Object& canvas, const std::string& name, BattleHud& hud) {
    Object& root = Box(canvas, "BossBar", {0.5f, 0.0f}, {1040, kBossBarHeight}, {0, 82});
    Object& plate = Box(root, "namePlate", {0.5f, 0.5f}, {360, 64}, {0, -36});
    Paint(plate, kPanel);
    Paint(Box(plate, "underline", {0.5f, 1.0f}, {300, 2}, {0, -4}), kGold);
    hud.bossName = &Write(Fill(plate, "name"), name, 48.0f, kCream);
    hud.bossName->shrinkToFit = true;
    Object& frame = Box(root, "frame", {0.5f, 0.5f}, {980, 40}, {0, 36});
    Paint(frame, kTrack);
    GoldEdge(frame, 1.0f, 2.0f);
    Object& trail = Box(frame, "healthDelayImage", {0.5f, 0.5f}, {960, 26});
    Object& health = Box(frame, "healthImage", {0.5f, 0.5f}, {960, 26});
    EnemyStatBar& bar = root.AddComponent<EnemyStatBar>();
    bar.healthDelayImage = &Bar(trail, kBossTrail);
    bar.healthImage = &Bar(health, kBossHealth);
    hud.enemyStatBar = &bar;
}

constexpr float kPlayerBarHeight = 112.0f;

// Bottom left: the health bar (track, heal preview, health) and under it the gourd with its gauge.
void BuildPlayerBar(Object& canvas, const BattleHudOptions& options, BattleHud& hud) {
    Object& panel = Panel(canvas, "PlayerBar", {0.0f, 1.0f}, {660, kPlayerBarHeight}, {28 + 330, -22 - 56});
    Object& track = Box(panel, "healthDelayImage", {0.5f, 0.0f}, {600, 26}, {0, 36});
    Object& preview = Box(panel, "healthDelayImageGreen", {0.5f, 0.0f}, {600, 26}, {0, 36});
    Object& health = Box(panel, "healthImage", {0.5f, 0.0f}, {600, 26}, {0, 36});
    // The gourd: two gold discs, the gauge beside it.
    Object& gourd = Box(panel, "gourd", {0.0f, 0.0f}, {36, 48}, {48, 80});
    Paint(Box(gourd, "top", {0.5f, 0.0f}, {22, 22}, {0, 12}), kDrink, platform::ImageShape::Circle);
    Paint(Box(gourd, "bottom", {0.5f, 1.0f}, {34, 32}, {0, -16}), kDrink, platform::ImageShape::Circle);
    Object& gaugeTrack = Box(panel, "drinkTrack", {0.0f, 0.0f}, {300, 14}, {80 + 150, 80});
    Paint(gaugeTrack, kTrack);
    Object& gauge = Box(gaugeTrack, "drinkVolume", {0.5f, 0.5f}, {300, 14});

    PlayerStatBar& bar = panel.AddComponent<PlayerStatBar>();
    bar.healthDelayImage = &Paint(track, kTrack);
    bar.healthDelayImageGreen = &Bar(preview, kHealPreview);
    bar.healthImage = &Bar(health, kPlayerHealth);
    bar.drinkVolume = &Bar(gauge, kDrink);
    bar.maxDrinkCount = options.maxDrinkCount;
    if (options.player != nullptr) {
        // Each drink that healed spends a charge; the gauge tells the fighter when the gourd is dry.
        options.player->drinkVolumeChange.AddListener(&bar, &PlayerStatBar::DrinkVolumeChange);
        bar.drinkEmpty.AddListener(options.player, &Character::DrinkEmpty);
    }
    hud.playerStatBar = &bar;
}

// Top right: the battle time on its own plate.
void BuildTimer(Object& canvas, BattleHud& hud) {
    Object& plate = Panel(canvas, "Timer", {1.0f, 0.0f}, {300, 80}, {-28 - 150, 28 + 40});
    platform::Text& text = Write(Fill(plate, "time"), "", 44.0f, kCream);
    hud.timerText = &text;
}

// Beside the keyboard row: 定 and 石 with their cool-down sweeps and the keys bound to them (U, I).
void BuildKeyboardSpells(Object& canvas, BattleHud& hud) {
    Object& group = Fill(canvas, "SpellIconsKeyboard");
    hud.keyboardSpellIcons = &group;
    const auto icon = [&](const char* name, TextId glyph, const std::string& key, float x) {
        // Beside the keyboard row's right end, level with its balls.
        Object& o = Box(group, name, {0.5f, 0.0f}, {100, 100}, {x, 238});
        Paint(o, kGold, platform::ImageShape::Circle);
        Paint(Box(o, "disc", {0.5f, 0.5f}, {94, 94}), kPanelSolid, platform::ImageShape::Circle);
        Write(Box(o, "glyph", {0.5f, 0.5f}, {84, 84}), glyph, 50.0f, kCream);
        Object& sweep = Box(o, "coolDownMask", {0.5f, 0.5f}, {94, 94});
        platform::Image& mask = Paint(sweep, kCoolMask, platform::ImageShape::Circle);
        mask.type = platform::Image::Type::Filled;
        mask.fillMethod = platform::FillMethod::Radial360;
        mask.fillOrigin = platform::fill_origin::kRadialTop;
        mask.fillClockwise = false;
        mask.SetFillAmount(0.0f);
        Write(Box(o, "key", {0.5f, 1.0f}, {60, 44}, {0, 40}), key, 34.0f, Color::Hex(0xE9DFC4));
        return &mask;
    };
    hud.keyboardSpell1Mask = icon("spell1", TextId::SpellImmobilizeIcon,
                                  BoundControlName("Fashu1", BindingDevice::Keyboard), 780.0f);
    hud.keyboardSpell2Mask = icon("spell2", TextId::SpellRockSolidIcon,
                                  BoundControlName("Fashu2", BindingDevice::Keyboard), 900.0f);
}

// The corner and edge widgets grow with the UI scale about the point that pins them to the screen.
void FollowUiScale(Object& canvas) {
    struct Scaled {
        const char* name;
        Vec2 about;
    };
    constexpr Scaled kScaled[] = {
        {"BossBar", {0.5f, 0.0f}}, {"Timer", {1.0f, 0.0f}}, {"PlayerBar", {0.0f, 1.0f}}};
    for (const Scaled& s : kScaled) {
        Object* o = canvas.FindChild(s.name);
        if (o == nullptr) continue;
        ScaleAbout(*o, s.about);
        o->AddComponent<FollowsUiScale>();
    }
    // The touch layout's movement pads sit above the player's bar and rise as the bar grows; the
    // skill-ball rows (and the keyboard row's spells) hang under the boss's bar and come down as it
    // grows.
    if (Object* pads = canvas.FindChild("TouchLayout/joystick"))
        pads->AddComponent<RaisedAboveGrowth>().uiScaledBelow = kPlayerBarHeight;
    for (const char* under : {"SkillQueue", "SpellIconsKeyboard", "SkillQueueTouch"}) {
        if (Object* o = canvas.FindChild(under))
            o->AddComponent<RaisedAboveGrowth>().uiScaledAbove = kBossBarHeight;
    }
}

}  // namespace

BattleHud BuildBattleHud(const BattleHudOptions& options) {
    BattleHud hud;
    Object& root = platform::World::Current().CreateObject("BattleHud");
    hud.root = &root;
    hud.canvas = &root.AddComponent<platform::Canvas>();

    BuildBossBar(root, options.bossName, hud);
    BuildTimer(root, hud);
    BuildPlayerBar(root, options, hud);

    hud.keyboardQueue = &BuildKeyboardQueue(root, options.queueUser);
    hud.keyboardQueueRow = &hud.keyboardQueue->object();
    hud.keyboardSlotNumbers = hud.keyboardQueueRow;  // the slot keys are labels inside the row
    BuildKeyboardSpells(root, hud);
    hud.touchQueue = &BuildTouchQueue(root, options.queueUser);
    hud.touch = BuildTouchLayout(root, *hud.touchQueue);
    if (options.player != nullptr) WireTouchLayout(hud.touch, *options.player);

    FashuSkill& fashu = root.AddComponent<FashuSkill>();
    fashu.Mask1_Mobile = hud.touch.spell1Mask;
    fashu.Mask2_Mobile = hud.touch.spell2Mask;
    fashu.Mask1_Windows = hud.keyboardSpell1Mask;
    fashu.Mask2_Windows = hud.keyboardSpell2Mask;
    hud.fashuSkill = &fashu;

    FollowUiScale(root);

    hud.countdown = &BuildCountdown(root);
    hud.victory = &BuildVictoryCharacters(root, options.bossName);
    hud.defeat = &BuildDefeatEffect(root);
    hud.result = BuildResultPanel(root);
    hud.winPanel = BuildWinPanel(root, options.bossName);
    hud.losePanel = BuildLosePanel(root, options.bossName);
    hud.pause = BuildPausePanel(root);
    hud.guide = BuildGuidePanel(root);
    hud.countdown->pausePanel = hud.pause.panel;

    GameOver& gameOver = root.AddComponent<GameOver>();
    gameOver.gameWinPanel = hud.winPanel.panel;
    gameOver.gameWinCanvasGroup = hud.winPanel.group;
    gameOver.gameOverPanel = hud.losePanel.panel;
    gameOver.gameOverCanvasGroup = hud.losePanel.group;
    gameOver.record = hud.result.panel;
    hud.gameOver = &gameOver;

    // The panels draw after (over) everything else on the canvas; while one is open the touch
    // controls and the queue rows are hidden, not merely covered, as the panels are translucent.
    BattlePanelGuard& guard = root.AddComponent<BattlePanelGuard>();
    guard.character = options.player;
    for (Object* hidden :
         {hud.touch.root, &hud.touchQueue->object(), hud.keyboardQueueRow, hud.keyboardSpellIcons})
        guard.hiddenUnderPanels.emplace_back(&hidden->AddComponent<platform::CanvasGroup>());
    for (Object* panel :
         {hud.result.panel, hud.winPanel.panel, hud.losePanel.panel, hud.pause.panel, hud.guide.panel})
        panel->AddComponent<GuardedPanel>().guard = &guard;
    hud.panelGuard = &guard;

    TouchStatus& status = root.AddComponent<TouchStatus>();
    status.pausePanel = hud.pause.panel;
    status.gameOverPanel = hud.losePanel.panel;
    status.guidePanel = hud.guide.panel;
    hud.touchStatus = &status;

    // Lay the queues' spawn points out now: the queues place their first balls on their first
    // frame, before the canvas has drawn (and laid itself out) once.
    for (Spawner* queue : {hud.keyboardQueue, static_cast<Spawner*>(hud.touchQueue)}) {
        if (auto* rt = queue->spawnPoint->GetComponent<platform::RectTransform>()) rt->ScreenBounds();
    }
    return hud;
}

}  // namespace content
