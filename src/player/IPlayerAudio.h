#pragma once
// The player's sound cues as the combat rules reach them: the live instance for the knock-out cue,
// and the cue component on the player's own object for the parry cue. The player's cue component
// derives from this and makes itself the live instance when it is created.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class IPlayerAudio : public platform::Component {
  public:
    // The live player cues, or nullptr (also from the moment they are destroyed).
    static IPlayerAudio* Instance() { return instance_.Get(); }

    virtual void PlayKnockOutAudio() = 0;
    virtual void PlayParryAudio() = 0;

  protected:
    void BecomeInstance() { instance_ = this; }
    void ResignInstance() {
        if (instance_.Get() == this) instance_ = nullptr;
    }

  private:
    static inline platform::Ref<IPlayerAudio> instance_;
};
