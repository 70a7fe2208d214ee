/*
 * Follows the window's focus through the input system's event and sets the mixer's background gain
 * to match. The sound setting is looked up at each loss of focus, not kept here.
 */
#include "shell/BackgroundSound.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "shell/FocusSettings.h"

void BackgroundSound::OnEnable() {
    if (platform::InputSystem* input = world().GetSystem<platform::InputSystem>())
        input->focusChanged.Add(this, &BackgroundSound::OnFocusChanged);
}

void BackgroundSound::OnDisable() {
    if (platform::InputSystem* input = world().GetSystem<platform::InputSystem>())
        input->focusChanged.RemoveOwner(this);
    // Acts as if the focus had returned, so that disabling the component in the background does
    // not leave the mixer turned down.
    OnFocusChanged(true);
}

void BackgroundSound::OnFocusChanged(bool focused) {
    platform::AudioSystem* audio = world().GetSystem<platform::AudioSystem>();
    if (audio == nullptr) return;
    audio->mixer().SetBackgroundGain(focused ? 1.0f : BackgroundGain(StoredFocusSettings().sound));
}
