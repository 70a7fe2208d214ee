#pragma once
// The single difficulty manager: the first instance registers itself and survives scene changes;
// any later one destroys its own object. Its `toughLevel` is kept for the authored scenes.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ToughLevelManager : public platform::Component {
  public:
    // The registered instance (null once it is destroyed).
    static inline platform::Ref<ToughLevelManager> toughLevelManager;

    int toughLevel = 0;

  protected:
    void OnCreate() override;
};
