#pragma once
// The look of the fighters' hit and spell effects: the blade waves each fighter launches, the
// colours of the attack glows and the parry tip, and the ding talisman over a frozen fighter.
// A wave is drawn small and facing left (its launcher mirrors and enlarges it three times), with
// additive colour so that it reads as qi, not as a solid thing.

#include "platform/core/Math.h"

namespace platform {
class Object;
}

namespace content {

enum class WaveShape {
    Crescent,  // a cutting arc, thick in the middle and sharp at the tips
    Rising,    // a taller arc leaning back, for upward and sweeping blows
    Spear,     // a pointed streak, for thrusts
};

struct BladeWaveArt {
    WaveShape shape = WaveShape::Crescent;
    platform::Color core;     // the leading edge
    platform::Color glow;     // where the wave thins to nothing behind it
    float halfHeight = 5.0f;  // art units (world units / 3)
    float depth = 2.2f;       // how far the arc bulges forward
};

// The blade waves of each fighter, by the index its clips launch.
namespace blade_waves {
inline constexpr BladeWaveArt kPlayerSlash{WaveShape::Crescent, platform::Color::Hex(0xFFE7A0),
                                           platform::Color::Hex(0xE3B341, 0.0f), 5.0f, 3.5f};
inline constexpr BladeWaveArt kPlayerStand{WaveShape::Rising, platform::Color::Hex(0xFFE7A0),
                                           platform::Color::Hex(0xE3B341, 0.0f), 6.0f, 4.2f};
inline constexpr BladeWaveArt kPlayerJab{WaveShape::Spear, platform::Color::Hex(0xFFF0C0),
                                         platform::Color::Hex(0xE3B341, 0.0f), 1.3f, 11.2f};
inline constexpr BladeWaveArt kGuangZhiSweep{WaveShape::Crescent, platform::Color::Hex(0xFF9A55),
                                             platform::Color::Hex(0xE0552B, 0.0f), 6.0f, 4.2f};
inline constexpr BladeWaveArt kGuangZhiReach{WaveShape::Rising, platform::Color::Hex(0xFF9A55),
                                             platform::Color::Hex(0xE0552B, 0.0f), 5.0f, 3.5f};
inline constexpr BladeWaveArt kTigerDraw{WaveShape::Crescent, platform::Color::Hex(0xFFC46A),
                                         platform::Color::Hex(0xD9902A, 0.0f), 5.5f, 4.5f};
inline constexpr BladeWaveArt kTigerCleave{WaveShape::Rising, platform::Color::Hex(0xFFC46A),
                                           platform::Color::Hex(0xD9902A, 0.0f), 6.0f, 3.8f};
inline constexpr BladeWaveArt kDaShengSweep{WaveShape::Crescent, platform::Color::Hex(0xF3E2A8),
                                            platform::Color::Hex(0x8C8C84, 0.0f), 7.0f, 4.8f};
inline constexpr BladeWaveArt kDaShengReach{WaveShape::Rising, platform::Color::Hex(0xF3E2A8),
                                            platform::Color::Hex(0x8C8C84, 0.0f), 6.0f, 4.2f};
inline constexpr BladeWaveArt kAdeptSlash{WaveShape::Crescent, platform::Color::Hex(0xC8F0DC),
                                          platform::Color::Hex(0x6FC3A0, 0.0f), 4.5f, 3.2f};
inline constexpr BladeWaveArt kAdeptStand{WaveShape::Rising, platform::Color::Hex(0xC8F0DC),
                                          platform::Color::Hex(0x6FC3A0, 0.0f), 5.0f, 3.5f};
}  // namespace blade_waves

// The glows. The broad one climbs to an intensity of 10, so its colour is a tenth of what a
// four-ball attack shows; the faint one tops out at 0.5 and carries its colour at full strength.
namespace effect_lights {
inline constexpr platform::Color kPlayerAura{0.062f, 0.048f, 0.017f};  // staff gold, dimmed
inline constexpr platform::Color kPlayerStaffGlow = platform::Color::Hex(0xFFE6A0);
inline constexpr platform::Color kParryTip = platform::Color::Hex(0xFFF6DC);
inline constexpr platform::Color kAdeptAura{0.030f, 0.052f, 0.042f};  // jade, dimmed
inline constexpr float kAuraRadius = 34.0f;
inline constexpr float kStaffGlowRadius = 14.0f;
inline constexpr float kParryTipRadius = 11.0f;
inline constexpr float kParryTipIntensity = 2.0f;
}  // namespace effect_lights

// Draw orders: the aura behind the fighters, waves and the talisman over them.
inline constexpr int kAuraOrder = -5;
inline constexpr int kBladeWaveOrder = 30;
inline constexpr int kDingMarkerOrder = 35;

// Builds a wave's look (not its flight) on `wave`.
void DrawBladeWave(platform::Object& wave, const BladeWaveArt& art);
// Builds the ding talisman on `marker`: a gold paper slip with 定, lit softly from behind.
void DrawDingTalisman(platform::Object& marker);

}  // namespace content
