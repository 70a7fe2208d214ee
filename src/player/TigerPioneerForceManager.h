#pragma once
// The Tiger Vanguard's force manager: the same lunges, chases and impulses as every fighter's,
// with the same defaults. It is its own class so that the boss's prefab and animation events
// name it.

#include "player/ForceManager.h"

class TigerPioneerForceManager : public ForceManager {};
