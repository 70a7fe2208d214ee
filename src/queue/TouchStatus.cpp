/*
 * Recomputes both touch gates from the panels' visibility every frame, so a value written to them
 * elsewhere lasts only until the next OnFrame.
 */
#include "queue/TouchStatus.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace {

bool Shown(const platform::Ref<platform::Object>& panel) {
    return panel && panel->activeInHierarchy();
}

}  // namespace

void TouchStatus::OnCreate() {
    TouchStatus* live = Instance();
    if (live != nullptr && live != this) {
        world().DestroyComponent(*this);
        return;
    }
    instance_ = this;
}

void TouchStatus::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the instance still in charge.
    if (instance_ == this) instance_ = nullptr;
}

void TouchStatus::OnFrame() {
    if (Shown(pausePanel) || Shown(gameOverPanel)) {
        battleCanTouch = false;
        UICanTouch = true;
        return;
    }
    const bool guide = Shown(guidePanel);
    battleCanTouch = !guide;
    UICanTouch = guide;
}
