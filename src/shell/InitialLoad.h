#pragma once
// The start-up scene's only job: on creation it replaces every loaded scene with the persistent
// scene (which holds the scene loader, the fade canvas and the audio manager; the loader then adds
// the menu on top).

#include <string>

#include "platform/core/Component.h"

class InitialLoad : public platform::Component {
  public:
    std::string persistentScene;  // registered scene name

  protected:
    void OnCreate() override;
};
