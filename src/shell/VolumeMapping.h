#pragma once
// The master volume's two faces: the settings slider's value (normally 0..1, default 0.8) and the
// mixer's "MasterVolume" level in decibels. dB = v × 100 − 80, so 0 → −80 dB (silence),
// 0.8 → 0 dB (unity) and 1 → +20 dB; the way back is v = (dB + 80) / 100.

inline float SliderToDecibels(float sliderValue) {
    return sliderValue * 100.0f - 80.0f;
}

inline float DecibelsToSlider(float decibels) {
    return (decibels + 80.0f) / 100.0f;
}
