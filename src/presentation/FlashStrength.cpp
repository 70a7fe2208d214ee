#include "presentation/FlashStrength.h"

float HitFlashStrength() {
    return kHitFlashStrength;
}
