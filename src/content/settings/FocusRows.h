#pragma once
// Two rows of the 声音 page: 失去焦点时暂停 开 / 关, and 失去焦点时声音 静音 / 减弱 / 不变, the stored
// values marked. A press stores the value at once; it counts from the next time the window loses
// the focus.

#include "content/settings/SettingsTabContent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/FocusSettings.h"

namespace content {

class ChoiceMarks;

class FocusRows : public platform::Component {
  public:
    platform::Ref<ChoiceMarks> pauseMarks;  // 开 first, 关 second
    platform::Ref<ChoiceMarks> soundMarks;  // 静音, 减弱, 不变

    void SetPause(bool pause);
    void SetSound(FocusLostSound sound);

  protected:
    void OnEnable() override;

  private:
    void ShowStored();
};

// Builds the two rows under `parent`, from `top` down (in the parent's layout units); root is the
// "FocusRows" object, first the 失去焦点时暂停 开 button.
SettingsTabContent BuildFocusRows(platform::Object& parent, float top);

}  // namespace content
