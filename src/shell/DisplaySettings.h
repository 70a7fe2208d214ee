#pragma once
// The 画面 settings: fullscreen (the desktop's own resolution) and vsync. Both live in the settings
// store ("Fullscreen", "VSync", 1 or 0), are applied when the window opens and again at once when
// the player changes them. `--no-vsync` keeps vsync off for a run whatever is stored. A headless
// run has no window: the values are stored and otherwise ignored.
//
// The window's own place and size are kept too ("WindowX", "WindowY", "WindowWidth",
// "WindowHeight", in desktop points), written when the game closes and whenever fullscreen is
// toggled (F11, Alt+Enter, or the 全屏 choice), so the next run opens where this one was.

#include <string_view>

namespace platform {
class RenderSystem;
}

inline constexpr std::string_view kFullscreenKey = "Fullscreen";
inline constexpr std::string_view kVSyncKey = "VSync";
inline constexpr std::string_view kWindowXKey = "WindowX";
inline constexpr std::string_view kWindowYKey = "WindowY";
inline constexpr std::string_view kWindowWidthKey = "WindowWidth";
inline constexpr std::string_view kWindowHeightKey = "WindowHeight";

struct DisplaySettings {
    bool fullscreen = false;
    bool vsync = true;
    // The window's last place and size; unknown before the first run that closed a window.
    bool placementKnown = false;
    int windowX = 0, windowY = 0, windowWidth = 1280, windowHeight = 720;
};

// The smallest window the game opens at: a stored size below it (or above the largest, or not a
// number) is not used.
inline constexpr int kSmallestWindowWidth = 480;
inline constexpr int kSmallestWindowHeight = 270;
inline constexpr int kLargestWindowSide = 16384;

// The stored values; what is missing keeps its default (windowed, vsync on).
DisplaySettings StoredDisplaySettings();
// Each stores its value and saves the store at once.
void StoreFullscreen(bool fullscreen);
void StoreVSync(bool vsync);
// The window's place and size, stored (not saved: the store is saved as the game closes).
void StoreWindowPlacement(int x, int y, int width, int height);
// The window's fullscreen state and plain-window place into the store, saved at once, when
// either differs from what is stored: called as the game runs and as it closes.
void RememberWindow(const platform::RenderSystem& renderer);

// This run's --no-vsync.
void SetVSyncForcedOff(bool forcedOff);
bool VSyncForcedOff();

// The stored values put to the window (nothing without one).
void ApplyDisplaySettings(platform::RenderSystem* renderer);
