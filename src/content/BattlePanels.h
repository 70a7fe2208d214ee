#pragma once
// The battle's panels and full-screen pictures, in the HUD's house style: the pause panel, the
// control guide, the countdown pictures, the victory characters, the defeat effect, the statistics
// panel and the win and lose panels. Each builder puts its piece under `canvas` (an object with a
// Canvas, laid out at 1920 x 1080) in the state the battle starts with: panels hidden, pictures off.

#include <string>

namespace platform {
class Button;
class CanvasGroup;
class Object;
class Slider;
class Text;
}  // namespace platform

class BattleLoseEffect;
class BattleWinFont;
class PrepareToFight;
class Record;
class SliderTouchArea;
class UITouchAreaController;

namespace content {

class PanelCancel;

// Every panel with buttons gives the keyboard and gamepad focus to its first button when it is
// shown (a focus frame rings the selected one); arrows, the d-pad and the stick move it, Enter,
// Space and the south button press it.

// "暂停": 继续 / 操作说明 / 音量 (a 0..1 slider, also driven by a finger) / 重新开始 / 返回菜单.
struct PausePanel {
    platform::Object* panel = nullptr;
    platform::Button* resume = nullptr;
    platform::Button* guide = nullptr;
    platform::Slider* volume = nullptr;
    SliderTouchArea* volumeTouch = nullptr;
    platform::Button* restart = nullptr;
    platform::Button* quit = nullptr;
    PanelCancel* cancel = nullptr;  // the east button; for the battle to connect to 继续
    // Over the panel, hidden: why the battle stopped by itself (the plate, and its line).
    platform::Object* noticePlate = nullptr;
    platform::Text* notice = nullptr;
};

// "操作说明": the keyboard and gamepad tables and a 返回 button; the whole panel is also a UI touch
// area (a tap anywhere closes it on a phone).
struct GuidePanel {
    platform::Object* panel = nullptr;
    platform::Button* back = nullptr;
    UITouchAreaController* touchArea = nullptr;
    PanelCancel* cancel = nullptr;       // the east button; for the battle to connect to 返回
    platform::Text* slotKeys = nullptr;  // the keyboard table's 技能球 keys: set by the battle's layout
};

// The slot keys the guide names: 1 – 8 for the touch layout's eight-slot row, 1 – 9、0 for the
// keyboard layout's ten-slot row; once rebound, the keys bound to those slots.
std::string GuideSlotKeys(bool keyboardLayout);

// "战斗统计": one text per statistic, named as the result panel's statistics block names them, the
// battle time and the new-record sign.
struct ResultPanel {
    platform::Object* panel = nullptr;
    platform::Text* currentBossDifficulty = nullptr;
    platform::Text* ballCount = nullptr;
    platform::Text* cumulativeHarm = nullptr;
    platform::Text* maximumDamagePerShot = nullptr;
    platform::Text* cumulativeInjury = nullptr;
    platform::Text* medicineCount = nullptr;
    platform::Text* drinkCount = nullptr;
    platform::Text* perfectDodgeCount = nullptr;
    platform::Text* parryCount = nullptr;
    platform::Text* fourBallCount = nullptr;
    platform::Text* time = nullptr;         // the battle time ("mm:ss:mmm")
    platform::Object* newRecord = nullptr;  // "新纪录", shown by the battle timer on a new best
    Record* record = nullptr;               // the record block: writes the difficulty when shown
};

// The win or the lose panel: a title, the boss and two buttons, under a canvas group that starts
// transparent and inert.
struct EndPanel {
    platform::Object* panel = nullptr;
    platform::CanvasGroup* group = nullptr;
    platform::Button* restart = nullptr;
    platform::Button* quit = nullptr;
};

PausePanel BuildPausePanel(platform::Object& canvas);
GuidePanel BuildGuidePanel(platform::Object& canvas);
// The backdrop and the ink pictures 3, 2, 1 and 战; `pausePanel` is left for the caller to set.
PrepareToFight& BuildCountdown(platform::Object& canvas);
// 得 and 胜 in gold ink, with the boss's name and a line under them.
BattleWinFont& BuildVictoryCharacters(platform::Object& canvas, const std::string& bossName);
// The black fade and the 败 picture.
BattleLoseEffect& BuildDefeatEffect(platform::Object& canvas);
ResultPanel BuildResultPanel(platform::Object& canvas);
EndPanel BuildWinPanel(platform::Object& canvas, const std::string& bossName);
EndPanel BuildLosePanel(platform::Object& canvas, const std::string& bossName);

}  // namespace content
