/*
 * Turns requests on the fade channel into colour blends on one image, listening only while
 * enabled.
 */
#include "shell/FadeCanvas.h"

#include "platform/core/Tween.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "shell/EventChannels.h"

void FadeCanvas::OnEnable() {
    if (fadeEvent != nullptr) fadeEvent->OnEventRaised.AddListener(this, &FadeCanvas::OnFadeEvent);
}

void FadeCanvas::OnDisable() {
    if (fadeEvent != nullptr) fadeEvent->OnEventRaised.RemoveListener(this, &FadeCanvas::OnFadeEvent);
}

void FadeCanvas::OnFadeEvent(platform::Color targetColor, float duration, bool /*fadeIn*/) {
    platform::Image* image = fadeImage.Get();
    if (image == nullptr) return;
    platform::TweenOptions options;
    options.ignoreTimeScale = true;
    // The tween goes on writing the colour after this call has returned, so the image's Life() is
    // handed over with it.
    world().tweens().BlendColor(image->color, image->Life(), targetColor, duration, options);
}
