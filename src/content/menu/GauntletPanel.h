#pragma once
// The 连战 screen of the menu: the order the three bosses come in (one button walks the six orders;
// the choice is kept in the settings store), the three difficulty buttons held to start the run,
// each with the best run at its level, and 返回 to the boss list.

namespace platform {
class Button;
class Object;
}  // namespace platform

class LongPressToBegin;

namespace content {

class PanelCancel;

struct GauntletPanel {
    platform::Object* panel = nullptr;
    LongPressToBegin* buttons[3] = {};  // 行者, 入圣, 齐天: a completed hold starts the run
    platform::Button* order = nullptr;  // the next order
    platform::Button* back = nullptr;
    PanelCancel* cancel = nullptr;
};

// Built hidden under the menu canvas; its buttons' ways (the run's start, back) are the menu's.
GauntletPanel BuildGauntletPanel(platform::Object& canvas);

}  // namespace content
