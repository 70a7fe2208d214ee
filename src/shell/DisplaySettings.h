#pragma once
// The 画面 settings: fullscreen (the desktop's own resolution) and vsync. Both live in the settings
// store ("Fullscreen", "VSync", 1 or 0), are applied when the window opens and again at once when
// the player changes them. `--no-vsync` keeps vsync off for a run whatever is stored. A headless
// run has no window: the values are stored and otherwise ignored.

#include <string_view>

namespace platform {
class RenderSystem;
}

inline constexpr std::string_view kFullscreenKey = "Fullscreen";
inline constexpr std::string_view kVSyncKey = "VSync";

struct DisplaySettings {
    bool fullscreen = false;
    bool vsync = true;
};

// The stored values; what is missing keeps its default (windowed, vsync on).
DisplaySettings StoredDisplaySettings();
// Each stores its value and saves the store at once.
void StoreFullscreen(bool fullscreen);
void StoreVSync(bool vsync);

// This run's --no-vsync.
void SetVSyncForcedOff(bool forcedOff);
bool VSyncForcedOff();

// The stored values put to the window (nothing without one).
void ApplyDisplaySettings(platform::RenderSystem* renderer);
