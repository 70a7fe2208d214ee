/*
 * Writes one log line for a finished run and then raises the listener list with the same result,
 * so the line is in the log before a listener acts.
 */
#include "shell/GauntletRunFinished.h"

#include "platform/core/Log.h"
#include "shell/GauntletRun.h"

platform::SceneEvent<const GauntletResult&>& GauntletRunFinishedListeners() {
    static platform::SceneEvent<const GauntletResult&> listeners;
    return listeners;
}

void GauntletRunFinished(const GauntletResult& result) {
    platform::Log::Notice("连战 over: {} at {}, fight {} of 3, {:.3f} s{}", result.outcome(),
                          DifficultyDisplayName(result.difficulty), result.reached(), result.total,
                          result.newRecord ? " (new best)" : "");
    GauntletRunFinishedListeners().Invoke(result);
}
