#pragma once
// The nine states of the generic enemy; the value selects the host's state object field.

enum class NPCstate : int {
    move = 0,    // moveState
    run = 1,     // runState
    combo = 2,   // comboState
    attack = 3,  // attackState
    evade = 4,   // evadeState
    hurt = 5,    // hurtState
    idle = 6,    // idleState
    parry = 7,   // parryState
    spell = 8,   // spellState
};
