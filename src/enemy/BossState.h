#pragma once
// The four states of a boss; the value selects the host's state object field.

enum class BossState : int {
    idle = 0,   // idleState
    hurt = 1,   // hurtState
    combo = 2,  // comboState
    move = 3,   // moveState
};
