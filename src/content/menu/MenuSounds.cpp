/*
 * Gives menu controls their sounds: one shared source is made first, each control's hover effect
 * is then pointed at it and handed its clips, while a hold button keeps its own source and only
 * has the clip and mixer group set.
 */
#include "content/menu/MenuSounds.h"

#include "content/HudStyle.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Selectable.h"
#include "ui/ButtonHoverEffect.h"
#include "ui/LongPressToBegin.h"

namespace content {

platform::AudioClip ChooseSound() {
    return sound::SoundClip("ui_choose");
}

platform::AudioClip ClickSound() {
    return sound::SoundClip("ui_confirm");
}

platform::AudioClip HoldSound() {
    return sound::SoundClip("ui_hold");
}

platform::AudioSource& AddMenuSoundLine(platform::Object& parent) {
    platform::AudioSource& line = parent.CreateChild("MenuUISounds").AddComponent<platform::AudioSource>();
    line.outputGroup = platform::MixerGroup::Effects;
    return line;
}

ButtonHoverEffect& AddButtonSounds(platform::Selectable& control, platform::AudioSource& line) {
    ButtonHoverEffect* effect = control.GetComponent<ButtonHoverEffect>();
    // The settings tabs arrive with an effect already set up by their panel, so only controls
    // without one get these defaults.
    if (effect == nullptr) {
        effect = &control.object().AddComponent<ButtonHoverEffect>();
        // The plate is the control's own tint; the text colour is the highlight.
        effect->ownImageIsHighlight = false;
        effect->normalTextColor = hud::kCream;
        effect->highlightedTextColor = hud::kGoldBright;
        effect->UpdateTextColor(false);
    }
    effect->audioSource = &line;
    effect->chooseSound = ChooseSound();
    effect->clickSound = ClickSound();
    // A Selectable that is not a Button gets no click listener. Each call adds a listener, so call
    // this once per button.
    if (auto* button = dynamic_cast<platform::Button*>(&control))
        button->onClick.AddListener(effect, &ButtonHoverEffect::ClickAudio);
    return *effect;
}

void AddHoldSound(LongPressToBegin& button) {
    platform::AudioSource* line = button.longPressAudio.Get();
    // A button with no long-press source is left as it is.
    if (line == nullptr) return;
    line->clip = HoldSound();
    line->outputGroup = platform::MixerGroup::Effects;
}

}  // namespace content
