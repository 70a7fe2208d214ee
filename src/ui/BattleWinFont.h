#pragma once
// The victory characters: 得 and 胜 with the boss's name and a line of information over a tenfold
// slow motion, for 5 real seconds; then they go and time runs at full speed again.
//
// Lifecycle: the two characters are switched off on the first frame.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Image;
class Object;
}  // namespace platform

class BattleWinFont : public platform::Component {
  public:
    static constexpr float kSlowTimeScale = 0.1f;
    static constexpr float kShowRealSeconds = 5.0f;

    platform::Ref<platform::Image> de;
    platform::Ref<platform::Image> sheng;
    platform::Ref<platform::Object> information;
    platform::Ref<platform::Object> bossName;

    void SetupBattlewinFont();
    platform::Routine WaitDeshengDisappear();

  protected:
    void OnFirstFrame() override;

  private:
    void ShowAll(bool shown);
};
