#pragma once
// The health of a fighter, as the health channel carries it: its object (for the "Player" or
// "Enemy" tag) and its current and full health. Every fighter's combat-stats record (Data) is one,
// so the screen-level UI reads the health bars' values without knowing the combat rules.

#include "platform/core/Component.h"

class FighterHealth : public platform::Component {
  public:
    float maxHealth = 100.0f;
    float currentHealth = 100.0f;
};
