#pragma once
// The settings panel's tabs, one page open at a time. A tab button (SettingLabel) asks the
// ContentManager to open its page, which closes the page open before; a tab that gets the focus
// (OnSelect) opens the same way, so that moving the focus along the tabs shows one page at a time. An open
// tab keeps its highlight and its highlighted text colour when the pointer leaves it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class Button;
class Image;
class Object;
}  // namespace platform

class ButtonHoverEffect;
class SettingLabel;

class ContentManager : public platform::Component {
  public:
    static ContentManager* Instance() {
        return instance_ != nullptr && !instance_->IsDestroyed() ? instance_ : nullptr;
    }

    platform::Ref<SettingLabel> activeSetting;

    void OpenSettingContent(SettingLabel* setting);
    void CloseActiveSetting();

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    static inline ContentManager* instance_ = nullptr;
};

class SettingLabel : public platform::Component,
                     public platform::ISelectHandler,
                     public platform::IPointerExitHandler {
  public:
    platform::Ref<platform::Object> content;  // the tab's page
    platform::Ref<platform::Button> button;   // its own
    platform::Ref<platform::Image> buttonBackImage;
    platform::Ref<ButtonHoverEffect> buttonHoverEffect;  // its own

    void SetUpSettingContent();
    void DeactivateContent();
    void OnSelect(platform::BaseEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;

  protected:
    void OnFirstFrame() override;

  private:
    void OnClick();
};
