#include "shell/DisplaySettings.h"

#include "platform/render/RenderSystem.h"
#include "shell/StoredFlag.h"

namespace {

bool vsyncForcedOff = false;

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
