#pragma once
// The fighter a queue or a presentation component reads: only the queue's flags, no techniques.

#include "queue/SkillQueueUser.h"

namespace platform::testing {

class QueueUserStandIn : public SkillQueueUser {
  public:
    void BeginFirstCombo(int) override {}
    void ComfirmCombo(int) override {}
};

}  // namespace platform::testing
