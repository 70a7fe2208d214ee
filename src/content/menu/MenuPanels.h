#pragma once
// The menu's screens, built under the menu canvas in the house style of the battle panels (dark
// translucent panels, a thin gold line, large cream text) over the title card's ink landscape:
//   - the title menu: the game's name, 开始, the other scenes' buttons once they exist, 设置, 退出;
//   - the boss list: a card per boss whose battle is built, its picture, name and beaten marks,
//     and last the 连战 card (its beaten marks are the run's);
//   - the difficulty panel: the boss's picture and name, the three hold buttons, the best-time
//     block and the hold prompt.
// Every screen gives the focus to its first control when it is shown (a gold focus frame rings the
// selected control); Escape and the east button go back one screen.

#include <vector>

namespace platform {
class Button;
class Object;
class Selectable;
class Text;
}  // namespace platform

class BestRecord;
class HoverShowRecord;
class LongPressToBegin;

namespace content {

struct BattleDefinition;
class PanelCancel;

struct TitleMenu {
    platform::Object* panel = nullptr;
    platform::Button* start = nullptr;     // 开始: the boss list
    platform::Button* train = nullptr;     // 训练: the practice court
    platform::Button* tutorial = nullptr;  // 教程: the guide scene
    platform::Button* spar = nullptr;      // 切磋: the courtyard, bouts with the adept
    platform::Button* settings = nullptr;  // 设置
    platform::Button* quit = nullptr;      // 退出
};

struct BossCard {
    const BattleDefinition* battle = nullptr;
    platform::Button* button = nullptr;
};

struct BossList {
    platform::Object* panel = nullptr;
    std::vector<BossCard> cards;
    platform::Button* gauntlet = nullptr;  // 连战: the last card, all three in a row
    platform::Button* back = nullptr;
    PanelCancel* cancel = nullptr;
};

struct DifficultyPanel {
    platform::Object* panel = nullptr;
    platform::Text* bossName = nullptr;
    LongPressToBegin* buttons[3] = {};       // 行者, 入圣, 齐天
    HoverShowRecord* recordButtons[3] = {};  // on the same three buttons: each one's best time
    platform::Object* records[3] = {};       // the best-time blocks, by Boss value
    platform::Button* back = nullptr;
    PanelCancel* cancel = nullptr;
};

TitleMenu BuildTitleMenu(platform::Object& canvas);
// The cards of every battle that can be fought, in the table's order; pictures are the caller's.
BossList BuildBossList(platform::Object& canvas);
DifficultyPanel BuildDifficultyPanel(platform::Object& canvas);

}  // namespace content
