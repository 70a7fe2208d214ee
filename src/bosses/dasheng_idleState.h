#pragma once
// DaSheng's idle state: the family's, walking when the player is 130 or more away.

#include "enemy/BossIdleState.h"

class dasheng_idleState final : public BossIdleState {};
