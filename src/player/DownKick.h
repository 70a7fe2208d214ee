#pragma once
// Marks an object as belonging to the player's air down-kick. It carries no behaviour.

#include "platform/core/Component.h"

class DownKick : public platform::Component {};
