/*
 * Gathers the comfort settings from the settings store into one cached struct and writes single
 * values back. The Store functions do not touch the cache: a write shows up in Accessibility()
 * because the store's revision has moved. Float values are bounded both when read and when
 * written.
 */
#include "shell/Accessibility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/SettingsStore.h"
#include "shell/StoredFlag.h"

namespace {

float StoredValue(std::string_view key, float fallback, Range range) {
    const auto& store = platform::SettingsStore::Instance();
    if (!store.HasKey(key)) return fallback;
    const float v = store.GetFloat(key, fallback);
    // This must come before the clamp, because std::clamp hands NaN back unchanged: both of its
    // comparisons are false.
    if (!std::isfinite(v)) return fallback;
    return std::clamp(v, range.min, range.max);
}

void StoreIn(std::string_view key, float value, Range range) {
    // A value that is not finite leaves the stored one as it was; a touch size of 2.0 is stored as
    // 1.2.
    if (!std::isfinite(value)) return;
    auto& store = platform::SettingsStore::Instance();
    store.SetFloat(key, std::clamp(value, range.min, range.max));
    store.Save();
}

AccessibilitySettings ReadAccessibility() {
    AccessibilitySettings s;
    // Each field is passed as its own fallback, so the defaults live only in the struct's
    // initialisers.
    s.shake = StoredValue(kShakeKey, s.shake, kShakeRange);
    s.reduceFlashing = StoredFlag(kReduceFlashingKey, s.reduceFlashing);
    s.highContrastBalls = StoredFlag(kHighContrastBallsKey, s.highContrastBalls);
    s.uiScale = StoredValue(kUiScaleKey, s.uiScale, kUiScaleRange);
    s.touchSize = StoredValue(kTouchSizeKey, s.touchSize, kTouchSizeRange);
    s.touchOpacity = StoredValue(kTouchOpacityKey, s.touchOpacity, kTouchOpacityRange);
    return s;
}

}  // namespace

// Read every frame by the HUD, the camera and the touch layout: the store is read again only
// after it has changed.
AccessibilitySettings Accessibility() {
    static AccessibilitySettings cached;
    static std::uint64_t readAt = 0;
    // Needed besides readAt: a store still at revision 0 would match the initial readAt and its
    // values would never be loaded.
    static bool read = false;
    const auto& store = platform::SettingsStore::Instance();
    if (!read || readAt != store.revision()) {
        cached = ReadAccessibility();
        readAt = store.revision();
        read = true;
    }
    return cached;
}

bool HighContrastBallsOn() {
    return Accessibility().highContrastBalls;
}

void StoreShake(float shake) {
    StoreIn(kShakeKey, shake, kShakeRange);
}

void StoreReduceFlashing(bool on) {
    StoreFlag(kReduceFlashingKey, on);
}

void StoreHighContrastBalls(bool on) {
    StoreFlag(kHighContrastBallsKey, on);
}

void StoreUiScale(float scale) {
    StoreIn(kUiScaleKey, scale, kUiScaleRange);
}

void StoreTouchSize(float size) {
    StoreIn(kTouchSizeKey, size, kTouchSizeRange);
}

void StoreTouchOpacity(float opacity) {
    StoreIn(kTouchOpacityKey, opacity, kTouchOpacityRange);
}
