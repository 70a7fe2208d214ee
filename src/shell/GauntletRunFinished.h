#pragma once
// The one place a finished 连战 goes: called once per run, the moment it is won or lost (after its
// best time was decided). It logs the run and tells whoever listens (the referee of a
// command-line run); a record of past runs is kept from here too.

#include "platform/core/SceneEvent.h"

struct GauntletResult;

void GauntletRunFinished(const GauntletResult& result);

// The listeners of GauntletRunFinished, for as long as their owners live.
platform::SceneEvent<const GauntletResult&>& GauntletRunFinishedListeners();
