#pragma once
// The look of the skill balls. Kinds are told apart by shape first and colour second, so that
// colour-blind players and small phones read them: slash a red crescent, stand a blue upright
// bar, jab a green pointed lozenge, ding a gold talisman with 定, solid stone a grey hexagon —
// each on a dark disc with a thin gold rim.
//
// Every ball also carries a high-contrast look (高对比技能球): larger shapes, a dark pattern inside
// each and a palette chosen to stay apart under the three common colour-vision deficiencies. The
// ball's BallLook shows the look the player chose and follows the setting while it is on screen.

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "queue/Spawner.h"

namespace content {

// Canvas units across one ball (slots are 140 apart).
inline constexpr float kBallSize = 112.0f;

// High-contrast fills, in skill-index order: a warm red, a sky blue, a violet, an amber, white.
inline constexpr platform::Color kContrastSlash = platform::Color::Hex(0xFF5A5A);
inline constexpr platform::Color kContrastStand = platform::Color::Hex(0x56B4E9);
inline constexpr platform::Color kContrastJab = platform::Color::Hex(0x785EF0);
inline constexpr platform::Color kContrastDing = platform::Color::Hex(0xFFB000);
inline constexpr platform::Color kContrastStone = platform::Color::Hex(0xFFFFFF);

const std::array<platform::Color, 5>& HighContrastBallPalette();
// The disc every ball sits on, and the ink of the high-contrast patterns.
platform::Color BallDiscColor();
platform::Color BallPatternInk();

// Shows a ball's standard or high-contrast look, as the setting stands.
class BallLook : public platform::Component {
  public:
    platform::Ref<platform::Object> standard;
    platform::Ref<platform::Object> highContrast;

    void Show(bool contrast);
    bool showsHighContrast() const { return shown_; }

  protected:
    void OnEnable() override;
    void OnFrame() override;

  private:
    bool shown_ = false;
};

// The five ball templates, in skill-index order: slash, stand, jab, ding, solidStone.
const std::vector<BallTemplate>& BallTemplates();
// One template by its tag; nullptr for an unknown tag.
const BallTemplate* BallTemplateFor(std::string_view tag);

}  // namespace content
