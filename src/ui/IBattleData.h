#pragma once
// What the end of a battle asks of the result panel's statistics block: fill it now. The result
// panel's BattleData derives from this.

#include "platform/core/Component.h"

class IBattleData : public platform::Component {
  public:
    virtual void DisplayTimeData() = 0;
};
