#pragma once
// Decides, every frame, which touch areas may start a touch: with the pause panel or the game-over
// panel open only UI areas; otherwise UI areas while the guide panel is open and battle areas
// while it is closed.
//
// A singleton of the battle scene: the first instance becomes Instance() until it is destroyed;
// later duplicates destroy themselves on creation.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Object;
}

class UIManager;

class TouchStatus : public platform::Component {
  public:
    // The live instance, or nullptr (also from the moment it is destroyed).
    static TouchStatus* Instance() {
        return instance_ != nullptr && !instance_->IsDestroyed() ? instance_ : nullptr;
    }

    platform::Ref<UIManager> uiManager;  // set in the scene; not used here
    bool battleCanTouch = false;
    bool UICanTouch = false;
    platform::Ref<platform::Object> pausePanel;
    platform::Ref<platform::Object> gameOverPanel;
    platform::Ref<platform::Object> guidePanel;

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    static inline TouchStatus* instance_ = nullptr;
};
