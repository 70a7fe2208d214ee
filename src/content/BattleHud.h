#pragma once
// The battle HUD: one root canvas (laid out at 1920 x 1080) with everything a battle shows on
// screen, built inside the battle scene's build scope.
//
// Layout at 1920 x 1080 (y down): the boss's name and bar top centre (bar 960 x 26 at y 118), the
// timer top right, the player's bar and drink gauge bottom left, the queue row (keyboard or touch)
// top centre under the boss's bar (y 250, over the fighters' heads) with the keyboard spell icons
// U / I beside it, the touch layout (see TouchLayout.h), then, drawn over all of it in this order, the
// countdown, the victory characters, the defeat fade and picture, the statistics panel, the win and lose
// panels, the pause panel and the guide panel.
//
// What is wired here: the touch layout to the player (when one is given), the spell masks to
// `fashuSkill` (touch and keyboard masks), the panels to `touchStatus`, `gameOver` and `panelGuard`
// (which also holds the player's own controls while a panel is open), the player's
// drinkVolumeChange to the bar's DrinkVolumeChange and the bar's drinkEmpty to the player's
// DrinkEmpty. The volume slider's touch area finds its slider itself.
// Everything else (the UI manager, the timer, the fighters' events, the buttons' scene requests) is for the
// battle scene to connect.

#include <string>

#include "content/BattlePanels.h"
#include "content/TouchLayout.h"

namespace platform {
class Canvas;
class Image;
class Object;
class Text;
}  // namespace platform

class BattleLoseEffect;
class BattleWinFont;
class Character;
class EnemyStatBar;
class FashuSkill;
class GameOver;
class PlayerStatBar;
class PrepareToFight;
class SkillQueueUser;
class Spawner;
class SpawnerMobile;
class TouchStatus;

namespace content {

class BattlePanelGuard;

struct BattleHudOptions {
    std::string bossName = "广智";        // shown over the boss bar, on the victory and end panels
    Character* player = nullptr;          // the touch layout and the drink gauge are wired to it
    SkillQueueUser* queueUser = nullptr;  // the fighter both queues serve
    int maxDrinkCount = 5;                // drinks in a full gourd
};

struct BattleHud {
    platform::Object* root = nullptr;  // the HUD's root object (active); everything is under it
    platform::Canvas* canvas = nullptr;

    // Bars and timer.
    EnemyStatBar* enemyStatBar = nullptr;  // healthImage / healthDelayImage set; fill 1 at start
    platform::Text* bossName = nullptr;
    PlayerStatBar* playerStatBar = nullptr;  // health, heal preview and drink gauge set
    platform::Text* timerText = nullptr;     // for the battle timer's running time (empty at start)

    // Queues.
    Spawner* keyboardQueue = nullptr;                 // bottom centre (spawnerWin)
    SpawnerMobile* touchQueue = nullptr;              // above the right thumb (spawnerMobile)
    platform::Object* keyboardQueueRow = nullptr;     // the keyboard row, slot keys 1..0 inside it
    platform::Object* keyboardSlotNumbers = nullptr;  // skillNumOnWindows: the row's slot-key labels
    platform::Object* keyboardSpellIcons = nullptr;   // spellBtnOnWindows: 定 U and 石 I beside the row
    platform::Image* keyboardSpell1Mask = nullptr;
    platform::Image* keyboardSpell2Mask = nullptr;
    FashuSkill* fashuSkill = nullptr;  // the spell cool-downs; hand it to the player (Character::fashuSkill)

    // Touch controls.
    TouchLayout touch;
    TouchStatus* touchStatus = nullptr;  // pausePanel, gameOverPanel (the lose panel) and guidePanel set

    // Panels and sequences, in draw order.
    PrepareToFight* countdown = nullptr;  // pictures and pausePanel set; audio channels and clips are not
    BattleWinFont* victory = nullptr;
    BattleLoseEffect* defeat = nullptr;  // pictures set; the sound channel and clip are not
    ResultPanel result;                  // the statistics panel (GameOver::record)
    EndPanel winPanel;
    EndPanel losePanel;
    GameOver* gameOver = nullptr;  // panels, record and canvas groups set; battleData is not
    PausePanel pause;
    GuidePanel guide;
    // While a panel is open: the fighter's controls off, the touch controls and queue rows hidden.
    BattlePanelGuard* panelGuard = nullptr;
};

BattleHud BuildBattleHud(const BattleHudOptions& options);

}  // namespace content
