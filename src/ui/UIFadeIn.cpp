/*
 * Raises the image's alpha linearly, one step a frame.
 */
#include "ui/UIFadeIn.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void UIFadeIn::OnFirstFrame() {
    targetImage = GetComponent<platform::Image>();
    if (targetImage.Get() == nullptr) {
        platform::Log::Error("未找到Image组件！请将脚本挂在有Image组件的对象上");
        return;
    }
    StartRoutine(FadeIn());
}

platform::Routine UIFadeIn::FadeIn() {
    const auto setAlpha = [this](float a) {
        if (platform::Image* image = targetImage.Get()) image->color = image->color.WithAlpha(a);
    };
    setAlpha(0.0f);
    float elapsed = 0.0f;
    while (elapsed < fadeDuration) {
        // With a duration of 0.6, an elapsed time of 0.15 gives alpha 0.25.
        setAlpha(fadeDuration > 0.0f ? std::clamp(elapsed / fadeDuration, 0.0f, 1.0f) : 1.0f);
        elapsed += platform::Time::deltaTime;
        co_await platform::NextFrame();
    }
    // The loop stops before it writes full alpha; a duration of zero or less skips it and lands
    // here at once.
    setAlpha(1.0f);
}
