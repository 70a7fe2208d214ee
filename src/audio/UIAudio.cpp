/*
 * Raises the victory clip on its channel, if one is set.
 */
#include "audio/UIAudio.h"

#include "shell/EventChannels.h"

void UIAudio::PlayBattlewinAudio() {
    if (audioEvent != nullptr) audioEvent->RaisedEvent(&battle_win);
}
