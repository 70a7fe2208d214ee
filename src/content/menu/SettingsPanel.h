#pragma once
// The menu's settings panel: a row of tabs over one page at a time (声音, 技能球, 操作, 画面, 记录)
// and a 关闭 button. The pages of 技能球 and 画面 and the layout choice under the bindings table are
// left as named empty parents for their own builders to fill.

namespace platform {
class Button;
class Object;
class Slider;
}  // namespace platform

class SettingLabel;

namespace content {

class PanelCancel;

struct SettingsPanel {
    platform::Object* panel = nullptr;
    SettingLabel* tabs[5] = {};  // 声音, 技能球, 操作, 画面, 记录
    platform::Button* firstTab = nullptr;
    platform::Slider* masterVolume = nullptr;
    platform::Slider* musicVolume = nullptr;     // the music line's level
    platform::Slider* effectsVolume = nullptr;   // every effect line's level (fighters, voices, UI)
    platform::Object* ballSetTabBody = nullptr;  // the four ball sets go here
    platform::Object* displayTabBody = nullptr;  // fullscreen and vsync go here
    platform::Object* rebindPage = nullptr;      // 操作: the bindings table (a RebindPage on it)
    platform::Object* layoutChoice = nullptr;    // the touch / keyboard layout choice, under the table
    platform::Button* clearRecords = nullptr;    // 清除记录: the best times only, after a confirmation
    platform::Button* resetAll = nullptr;        // 恢复全部默认: every setting, after a confirmation
    platform::Button* confirmYes = nullptr;      // the confirmation's 确定 and 取消
    platform::Button* confirmNo = nullptr;
    platform::Button* close = nullptr;
    PanelCancel* cancel = nullptr;
};

SettingsPanel BuildSettingsPanel(platform::Object& canvas);

}  // namespace content
