#pragma once
// The menu's UI sounds: the choose tick as the pointer comes onto a button, the click as it is
// pressed, and the hold sound of the difficulty buttons.
//
// Every button's ButtonHoverEffect plays on one line of the menu's own, on an object that stays
// shown: a button's own line would fall silent with its screen, cutting short the click of 开始 or
// 返回 that hides it.

#include "platform/audio/AudioClip.h"

namespace platform {
class AudioSource;
class Button;
class Object;
class Selectable;
}  // namespace platform

class ButtonHoverEffect;
class LongPressToBegin;

namespace content {

// A "MenuUISounds" line under `parent`, on the effects level.
platform::AudioSource& AddMenuSoundLine(platform::Object& parent);
// Cream text that turns gold under the pointer, the choose and click sounds on `line`; a button's
// clicks play the click. A control that already has a ButtonHoverEffect keeps its own colours and
// image and gets the sounds.
ButtonHoverEffect& AddButtonSounds(platform::Selectable& control, platform::AudioSource& line);
// The hold sound on the difficulty button's own line (it plays while held, and stops on an early
// release).
void AddHoldSound(LongPressToBegin& button);

platform::AudioClip ChooseSound();
platform::AudioClip ClickSound();
platform::AudioClip HoldSound();

}  // namespace content
