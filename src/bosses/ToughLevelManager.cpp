/*
 * Keeps one manager across scenes; a newcomer registers only when the reference to an earlier one
 * is null.
 */
#include "bosses/ToughLevelManager.h"

#include "platform/core/Object.h"

void ToughLevelManager::OnCreate() {
    ToughLevelManager* registered = toughLevelManager.Get();
    if (registered != nullptr && registered != this) {
        object().Destroy();
        return;
    }
    toughLevelManager = this;
    object().MarkPersistent();
}
