#pragma once
// GuangZhi's idle state: the family's, walking when the player is 130 or more away.

#include "enemy/BossIdleState.h"

class GuangZhi_IdleState final : public BossIdleState {};
