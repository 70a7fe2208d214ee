/*
 * Turns the first fall FirstFall reports for either fighter into one delayed load request for the
 * court's scene; `restarting_` is set and not cleared again, so a second fall during the wait
 * starts no second routine.
 */
#include "content/TrainingRestart.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "player/Data.h"
#include "player/FirstFall.h"
#include "shell/EventChannels.h"

void TrainingRestart::Watch(Data& player, Data& boss) {
    auto& fall = object().AddComponent<FirstFall>();
    fall.Watch(player);
    fall.Watch(boss);
    fall.onFirstFall.AddListener(this, [this](Data&) {
        if (restarting_) return;
        restarting_ = true;
        StartRoutine(RestartAfterTheFall());
    });
}

platform::Routine TrainingRestart::RestartAfterTheFall() {
    co_await platform::WaitRealSeconds(fallSeconds);
    platform::Log::Info("训练场重新开始");
    if (sceneLoadEvent != nullptr) sceneLoadEvent->RaiseLoadRequestEvent(courtScene, true);
}
