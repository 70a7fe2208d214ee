#pragma once
// 操作布局 in the settings: two buttons, 触屏 (the default) and 键盘, the chosen one marked. A press
// stores the layout at once; it takes effect when the next battle starts.

#include "content/settings/SettingsTabContent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/ControlLayout.h"

namespace content {

class ChoiceMarks;

class LayoutChoice : public platform::Component {
  public:
    platform::Ref<ChoiceMarks> marks;  // 触屏 first, 键盘 second

    void Choose(ControlLayout layout);  // stores, saves and marks

  protected:
    // Opening the settings shows what is stored.
    void OnEnable() override;
};

// Builds the row under `parent`: root is the "LayoutChoice" object (stretched over `parent`, the
// LayoutChoice component on it), first the 触屏 button.
SettingsTabContent BuildLayoutChoice(platform::Object& parent);

}  // namespace content
