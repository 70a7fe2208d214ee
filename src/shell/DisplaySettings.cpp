/*
 * Moves the window settings between the settings store and the renderer. StoredDisplaySettings
 * reads and checks them, ApplyDisplaySettings puts fullscreen and vsync to the window, and
 * RememberWindow goes the other way, writing only what differs. The forced-off vsync flag lives in
 * memory and is combined with the stored choice when that is applied.
 */
#include "shell/DisplaySettings.h"

#include <cmath>

#include "platform/core/SettingsStore.h"
#include "platform/render/RenderSystem.h"
#include "shell/StoredFlag.h"

namespace {

bool vsyncForcedOff = false;

// A stored whole number within [low, high], or nothing.
bool StoredWhole(std::string_view key, int low, int high, int& out) {
    const auto& store = platform::SettingsStore::Instance();
    if (!store.HasKey(key)) return false;
    const float v = store.GetFloat(key, 0.0f);
    // The range test is negated so that NaN, which fails both comparisons, is refused as well;
    // 800.5 is in range but fails the floor test. After this the cast to int loses nothing.
    if (!(v >= static_cast<float>(low) && v <= static_cast<float>(high)) || std::floor(v) != v) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

DisplaySettings StoredDisplaySettings() {
    DisplaySettings settings;
    settings.fullscreen = StoredFlag(kFullscreenKey, settings.fullscreen);
    settings.vsync = StoredFlag(kVSyncKey, settings.vsync);
    int x = 0, y = 0, w = 0, h = 0;
    // All four or none: the values are read into locals, so a missing height leaves the default
    // place and size whole instead of mixing them with stored parts. Positions may be negative, as
    // on a monitor left of the main one.
    if (StoredWhole(kWindowXKey, -kLargestWindowSide, kLargestWindowSide, x) &&
        StoredWhole(kWindowYKey, -kLargestWindowSide, kLargestWindowSide, y) &&
        StoredWhole(kWindowWidthKey, kSmallestWindowWidth, kLargestWindowSide, w) &&
        StoredWhole(kWindowHeightKey, kSmallestWindowHeight, kLargestWindowSide, h)) {
        settings.placementKnown = true;
        settings.windowX = x;
        settings.windowY = y;
        settings.windowWidth = w;
        settings.windowHeight = h;
    }
    return settings;
}

void StoreWindowPlacement(int x, int y, int width, int height) {
    auto& store = platform::SettingsStore::Instance();
    store.SetFloat(kWindowXKey, static_cast<float>(x));
    store.SetFloat(kWindowYKey, static_cast<float>(y));
    store.SetFloat(kWindowWidthKey, static_cast<float>(width));
    store.SetFloat(kWindowHeightKey, static_cast<float>(height));
}

void RememberWindow(const platform::RenderSystem& renderer) {
    if (!renderer.windowed()) return;
    const DisplaySettings stored = StoredDisplaySettings();
    bool changed = false;
    if (stored.fullscreen != renderer.fullscreen()) {
        // Set here without StoreFullscreen, so that the one Save at the end covers this and the
        // placement.
        platform::SettingsStore::Instance().SetFloat(kFullscreenKey, renderer.fullscreen() ? 1.0f : 0.0f);
        changed = true;
    }
    platform::RenderSystem::Placement p;
    // A window below 480 by 270 is not written: StoredWhole would refuse it on the next read, and
    // the usable placement it replaced would be gone.
    if (renderer.windowedPlacement(p) && p.width >= kSmallestWindowWidth &&
        p.height >= kSmallestWindowHeight &&
        (!stored.placementKnown || stored.windowX != p.x || stored.windowY != p.y ||
         stored.windowWidth != p.width || stored.windowHeight != p.height)) {
        StoreWindowPlacement(p.x, p.y, p.width, p.height);
        changed = true;
    }
    if (changed) platform::SettingsStore::Instance().Save();
}

void StoreFullscreen(bool fullscreen) {
    StoreFlag(kFullscreenKey, fullscreen);
}

void StoreVSync(bool vsync) {
    StoreFlag(kVSyncKey, vsync);
}

void SetVSyncForcedOff(bool forcedOff) {
    vsyncForcedOff = forcedOff;
}

bool VSyncForcedOff() {
    return vsyncForcedOff;
}

void ApplyDisplaySettings(platform::RenderSystem* renderer) {
    if (renderer == nullptr || !renderer->windowed()) return;
    const DisplaySettings settings = StoredDisplaySettings();
    renderer->SetFullscreen(settings.fullscreen);
    // The run's flag changes only what the renderer is told; the stored choice stays for later
    // runs.
    renderer->SetVSync(settings.vsync && !vsyncForcedOff);
}
