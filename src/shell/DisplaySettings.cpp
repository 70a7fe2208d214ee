#include "shell/DisplaySettings.h"

#include "platform/core/SettingsStore.h"
#include "platform/render/RenderSystem.h"

namespace {

bool vsyncForcedOff = false;

bool StoredFlag(std::string_view key, bool fallback) {
    const auto& store = platform::SettingsStore::Instance();
    if (!store.HasKey(key)) return fallback;
    return store.GetFloat(key, fallback ? 1.0f : 0.0f) != 0.0f;
}

void StoreFlag(std::string_view key, bool on) {
    auto& store = platform::SettingsStore::Instance();
    store.SetFloat(key, on ? 1.0f : 0.0f);
    store.Save();
}

}  // namespace

DisplaySettings StoredDisplaySettings() {
    DisplaySettings settings;
    settings.fullscreen = StoredFlag(kFullscreenKey, settings.fullscreen);
    settings.vsync = StoredFlag(kVSyncKey, settings.vsync);
    return settings;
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
    renderer->SetVSync(settings.vsync && !vsyncForcedOff);
}
