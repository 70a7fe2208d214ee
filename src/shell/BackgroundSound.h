#pragma once
// Turns the game's sound down while its window is in the background, as 失去焦点时声音 says
// (静音, 减弱 or 不变), and back up when the window has the focus again. The volume levels the
// player set are left alone: the mixer's background gain is a step of its own after them.
// Lives in the persistent scene, so that the menu is quieted as well as a battle.

#include "platform/core/Component.h"

class BackgroundSound : public platform::Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnFocusChanged(bool focused);
};
