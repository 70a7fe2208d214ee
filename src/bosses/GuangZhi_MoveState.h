#pragma once
// GuangZhi's move state: the family's; it neither logs nor sets a direction on entry, so it
// starts walking at its first decision.

#include "enemy/BossMoveState.h"

class GuangZhi_MoveState final : public BossMoveState {};
