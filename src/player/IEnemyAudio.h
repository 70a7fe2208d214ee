#pragma once
// The enemy's sound cues as the combat rules reach them, through the live instance. The enemy cue
// component derives from this and makes itself the live instance when it is created.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class IEnemyAudio : public platform::Component {
  public:
    // The live enemy cues, or nullptr (also from the moment they are destroyed).
    static IEnemyAudio* Instance() { return instance_.Get(); }

    virtual void PlayKnockOutAudio() = 0;
    virtual void PlayHurtAudio() = 0;

  protected:
    void BecomeInstance() { instance_ = this; }
    void ResignInstance() {
        if (instance_.Get() == this) instance_ = nullptr;
    }

  private:
    static inline platform::Ref<IEnemyAudio> instance_;
};
