/*
 * Copies the fighter's place, scale and, where possible, pose onto this object, then lets a
 * routine lower the alpha and switch the object off. Both the enabling and the fade write the tint
 * through WriteColor.
 */
#include "effects/ShadowEffect.h"

#include <algorithm>

#include "platform/animation/FigureRenderer.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

void ShadowEffect::OnCreate() {
    _renderer = GetComponent<platform::Renderer>();
}

void ShadowEffect::OnEnable() {
    WriteColor(platform::Color::White());
}

void ShadowEffect::SetUp(platform::Transform& player) {
    object().SetActive(true);
    transform().SetPosition(player.position());
    transform().localScale = player.localScale;
    auto* silhouette = dynamic_cast<platform::FigureRenderer*>(_renderer.Get());
    const auto* fighter = player.object().GetComponent<platform::FigureRenderer>();
    // A pose is taken only when both have the same number of channels; otherwise the silhouette
    // keeps its own.
    if (silhouette != nullptr && fighter != nullptr &&
        silhouette->figure.pose().channels.size() == fighter->figure.pose().channels.size())
        silhouette->figure.pose() = fighter->figure.pose();
    // An earlier fade left running would compete for the colour and switch the object off too
    // soon.
    StopAllRoutines();
    StartRoutine(Fade());
}

platform::Routine ShadowEffect::Fade() {
    float elapsed = 0.0f;
    // With fadeDuration 0.3, alpha is about 0.67 after 0.1 s. A duration of 0 skips the loop and
    // hides the object at once.
    while (elapsed < fadeDuration) {
        elapsed += platform::Time::deltaTime;
        WriteColor(platform::Color::White().WithAlpha(1.0f - std::clamp(elapsed / fadeDuration, 0.0f, 1.0f)));
        co_await platform::NextFrame();
    }
    object().SetActive(false);
}

void ShadowEffect::WriteColor(platform::Color color) {
    platform::Renderer* renderer = _renderer.Get();
    if (renderer == nullptr) return;
    renderer->GetPropertyBlock(_propBlock);
    _propBlock.SetColor(platform::material::kColor, color);
    renderer->SetPropertyBlock(_propBlock);
}
