#pragma once
// The player character of a touch scene: a Character as it is. The touch layout's areas call its
// parameterless operations (Walk_Right ... CancelMove, Jump ... Fashu2, One_Mobile ... Ten_Mobile).

#include "player/Character.h"

class PlayerMobileController : public Character {};
