#pragma once
// The title menu: whenever it is shown its new-game button takes the keyboard and gamepad focus;
// the exit button quits the game.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Object;
}

class Menu : public platform::Component {
  public:
    platform::Ref<platform::Object> newGameButton;

    void ExitGame();

  protected:
    void OnEnable() override;
};
