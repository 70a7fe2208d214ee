#include "player/ReenableOnDeactivate.h"

#include "platform/core/Object.h"

void ReenableOnDeactivate::OnDisable() {
    // Only an object going inactive counts; switching this companion itself off does nothing.
    if (object().activeInHierarchy()) return;
    if (platform::Component* target = target_.Get()) target->SetEnabled(true);
}
