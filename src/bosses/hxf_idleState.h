#pragma once
// The Tiger Vanguard's idle state: the family's, walking only while the player is farther than
// 130 (at exactly 130 he fights).

#include "enemy/BossIdleState.h"

class hxf_idleState final : public BossIdleState {
  protected:
    bool WalksAt(float distance) const override { return distance > kWalkDistance; }
};
