#include "player/TigerPioneerForceManager.h"

// Everything is inherited from ForceManager; this unit keeps the class's own header compiled on
// its own.
static_assert(sizeof(TigerPioneerForceManager) == sizeof(ForceManager),
              "the Tiger Vanguard's force manager adds no state of its own");
