/*
 * Draws a fighter black while a flag is on and fades it back to white afterwards. Creation
 * collects the renderers and sizes the lists that run parallel to them. StartChange only raises
 * the flag; OnFrame does the darkening and starts a routine that waits for the flag to drop. The
 * fade begins through EndChange, called either by that routine or directly.
 */
#include "player/SolidStone.h"

#include <algorithm>

#include "platform/animation/FigureRenderer.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

void SolidStone::OnCreate() {
    // The fighter's art: sprites and figures (lights, particles and texts are not darkened).
    std::vector<platform::Renderer*> found;
    object().GetComponentsInChildren<platform::Renderer>(found, false);
    characterRenderers.clear();
    for (platform::Renderer* r : found) {
        if (dynamic_cast<platform::SpriteRenderer*>(r) != nullptr ||
            dynamic_cast<platform::FigureRenderer*>(r) != nullptr) {
            characterRenderers.emplace_back(r);
        }
    }
    // The blocks and fade starts are indexed like characterRenderers with no bounds check, so
    // these lists must be resized together.
    propBlocks.resize(characterRenderers.size());
    for (std::size_t i = 0; i < characterRenderers.size(); ++i)
        characterRenderers[i]->GetPropertyBlock(propBlocks[i]);
    currentGrayValues.assign(characterRenderers.size(), 0.0f);
    fadeStart_.assign(characterRenderers.size(), 1.0f);
}

void SolidStone::OnFirstFrame() {
    changeColor = false;
}

void SolidStone::StartChange() {
    changeColor = true;
}

void SolidStone::OnFrame() {
    if (!changeColor) return;
    SetAllColors(0.0f);
    // One waiting routine serves the whole darkening; without this test each frame would start
    // another.
    if (!IsRunning(darkening_)) darkening_ = StartRoutine(WaitForChangeEnd());
}

platform::Routine SolidStone::WaitForChangeEnd() {
    co_await platform::WaitUntil([this] { return !changeColor; });
    // Cleared first because EndChange stops whatever darkening_ names, which here would be this
    // very routine.
    darkening_ = {};
    EndChange();
}

void SolidStone::EndChange() {
    changeColor = false;
    // On a direct call the waiter is still pending; left alone, it would see the flag drop and
    // start the fade a second time.
    if (darkening_) StopRoutine(darkening_);
    // A fade already under way starts over from the colours it has reached.
    if (fading_) StopRoutine(fading_);
    fading_ = StartRoutine(FadeBack());
}

platform::Routine SolidStone::FadeBack() {
    changeColor = false;
    for (std::size_t i = 0; i < characterRenderers.size(); ++i) {
        const platform::Renderer* r = characterRenderers[i].Get();
        // Red alone is enough, since SetRendererColor writes the same value to all three channels.
        // A renderer that is gone gets 1 as a filler.
        fadeStart_[i] = r != nullptr ? r->overrideColor().r : 1.0f;
    }
    float elapsed = 0.0f;
    for (;;) {
        elapsed += platform::Time::deltaTime;
        if (elapsed >= kFadeBackSeconds) break;
        const float t = std::clamp(elapsed / kFadeBackSeconds, 0.0f, 1.0f);
        for (std::size_t i = 0; i < characterRenderers.size(); ++i) {
            if (platform::Renderer* r = characterRenderers[i].Get()) {
                // Linear from the starting gray to 1: from 0.2 at half time this gives 0.2 + 0.5 ×
                // 0.8 = 0.6.
                SetRendererColor(*r, fadeStart_[i] + t * (1.0f - fadeStart_[i]), static_cast<int>(i));
            }
        }
        co_await platform::NextFrame();
    }
    SetAllColors(1.0f);
    fading_ = {};
}

void SolidStone::SetRendererColor(platform::Renderer& renderer, float color, int index) {
    platform::MaterialPropertyBlock& block = propBlocks[static_cast<std::size_t>(index)];
    // Refilling the block from the renderer picks up overrides set since the last write, which a
    // stale block would undo.
    renderer.GetPropertyBlock(block);
    block.SetColor(platform::material::kColor, platform::Color(color, color, color, 1.0f));
    renderer.SetPropertyBlock(block);
}

void SolidStone::SetAllColors(float gray) {
    for (std::size_t i = 0; i < characterRenderers.size(); ++i) {
        if (platform::Renderer* r = characterRenderers[i].Get())
            SetRendererColor(*r, gray, static_cast<int>(i));
    }
}
