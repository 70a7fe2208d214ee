#pragma once
// The 画面 tab: 全屏 开 / 关 and 垂直同步 开 / 关, the values in use marked. A press stores the value
// at once and puts it to the window at once (a headless run only stores it). While --no-vsync is
// given, vsync stays off for the run whatever is chosen, and the tab says so.
//
// At its foot, 语言: 中文 / English. The choice is stored and every text on screen reads again in
// the new language at once, this panel included.

#include "content/settings/SettingsTabContent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/Language.h"

namespace platform {
class Text;
}

namespace content {

class ChoiceMarks;

class DisplayTab : public platform::Component {
  public:
    platform::Ref<ChoiceMarks> fullscreenMarks;  // 开 first, 关 second
    platform::Ref<ChoiceMarks> vsyncMarks;
    platform::Ref<platform::Text> vsyncNote;   // shown while --no-vsync holds vsync off
    platform::Ref<ChoiceMarks> languageMarks;  // 中文 first, English second

    void SetFullscreen(bool fullscreen);
    void SetVSync(bool vsync);
    void SetLanguage(Language language);

  protected:
    void OnEnable() override;

  private:
    void ShowStored();
};

// Builds the tab under `parent`: root is the "DisplayTab" object (stretched over `parent`, the
// DisplayTab component on it), first the 全屏 开 button.
SettingsTabContent BuildDisplayTab(platform::Object& parent);

}  // namespace content
