#pragma once
// A development aid on a boss: the boss stops deciding, and the keys B, N and M (read straight
// from the keyboard) or the training buttons make it play single techniques on demand. The
// animation states it plays ("slash", "slash-guard-1", "stand", "jab") and the trigger
// "solidStone" must exist in the controller of the boss that carries it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Object;
}
class BossController;

class TrainingMode : public platform::Component {
  public:
    platform::Ref<BossController> bossController;
    // The training control shown on the first frame.
    platform::Ref<platform::Object> TrainingBtn;

    // Button handlers.
    void SlashTrain();
    void StandTrain();
    void JabTrain();

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};
