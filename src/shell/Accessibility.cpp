#include "shell/Accessibility.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SettingsStore.h"
#include "shell/StoredFlag.h"

namespace {

float StoredValue(std::string_view key, float fallback, Range range) {
    const auto& store = platform::SettingsStore::Instance();
    if (!store.HasKey(key)) return fallback;
    const float v = store.GetFloat(key, fallback);
    if (!std::isfinite(v)) return fallback;
    return std::clamp(v, range.min, range.max);
}

void StoreIn(std::string_view key, float value, Range range) {
    if (!std::isfinite(value)) return;
    auto& store = platform::SettingsStore::Instance();
    store.SetFloat(key, std::clamp(value, range.min, range.max));
    store.Save();
}

}  // namespace

AccessibilitySettings Accessibility() {
    AccessibilitySettings s;
    s.shake = StoredValue(kShakeKey, s.shake, kShakeRange);
    s.reduceFlashing = StoredFlag(kReduceFlashingKey, s.reduceFlashing);
    s.highContrastBalls = StoredFlag(kHighContrastBallsKey, s.highContrastBalls);
    s.uiScale = StoredValue(kUiScaleKey, s.uiScale, kUiScaleRange);
    s.touchSize = StoredValue(kTouchSizeKey, s.touchSize, kTouchSizeRange);
    s.touchOpacity = StoredValue(kTouchOpacityKey, s.touchOpacity, kTouchOpacityRange);
    return s;
}

bool HighContrastBallsOn() {
    return StoredFlag(kHighContrastBallsKey, false);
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
