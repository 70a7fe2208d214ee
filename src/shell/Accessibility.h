#pragma once
// The 画面 tab's comfort settings, read by the game wherever they matter:
//   shake              0..1   scales every camera shake; 0 keeps the camera still
//   reduceFlashing     bool   flashes (the victory vignette, white hit flashes) become soft fades
//   highContrastBalls  bool   the skill balls in their high-contrast look (shape, pattern, palette)
//   uiScale            1..1.5 the HUD and the menus, as far as each still fits the screen
//   touchSize          0.8..1.2 the on-screen touch buttons
//   touchOpacity       0.3..1 the on-screen touch controls
// Each lives in the settings store under its own key; a missing or unreadable value keeps its
// default and a stored value outside its range is clamped into it. Every store saves at once.
// Reading goes to the store each time (no copy to go stale after the store is reset), and it
// neither allocates nor builds strings, so the game may ask every frame.

#include <string_view>

inline constexpr std::string_view kShakeKey = "ScreenShake";
inline constexpr std::string_view kReduceFlashingKey = "ReduceFlashing";
inline constexpr std::string_view kHighContrastBallsKey = "HighContrastBalls";
inline constexpr std::string_view kUiScaleKey = "UiScale";
inline constexpr std::string_view kTouchSizeKey = "TouchButtonSize";
inline constexpr std::string_view kTouchOpacityKey = "TouchButtonOpacity";

struct Range {
    float min;
    float max;
};
inline constexpr Range kShakeRange{0.0f, 1.0f};
inline constexpr Range kUiScaleRange{1.0f, 1.5f};
inline constexpr Range kTouchSizeRange{0.8f, 1.2f};
inline constexpr Range kTouchOpacityRange{0.3f, 1.0f};

// What a flash keeps of its strength while 减少闪烁 is on.
inline constexpr float kReducedFlashStrength = 0.35f;
// Real seconds over which a softened flash rises instead of appearing at once.
inline constexpr float kSoftFlashRiseSeconds = 0.6f;

struct AccessibilitySettings {
    float shake = 1.0f;
    bool reduceFlashing = false;
    bool highContrastBalls = false;
    float uiScale = 1.0f;
    float touchSize = 1.0f;
    float touchOpacity = 1.0f;

    // How strong a flash may be: 1, or kReducedFlashStrength while flashes are reduced.
    float FlashStrength() const { return reduceFlashing ? kReducedFlashStrength : 1.0f; }
    // Seconds a flash should take to rise: 0 (at once), or kSoftFlashRiseSeconds while reduced.
    float FlashRiseSeconds() const { return reduceFlashing ? kSoftFlashRiseSeconds : 0.0f; }
};

AccessibilitySettings Accessibility();
// The one flag the skill balls poll every frame, read on its own.
bool HighContrastBallsOn();

void StoreShake(float shake);
void StoreReduceFlashing(bool on);
void StoreHighContrastBalls(bool on);
void StoreUiScale(float scale);
void StoreTouchSize(float size);
void StoreTouchOpacity(float opacity);
