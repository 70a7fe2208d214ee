#pragma once
// Parts of the HUD, the menus and the touch layout that follow the player's 画面 settings.
//
// `FollowsUiScale` scales its object (and so everything under it) by the UI scale or the touch
// button size, about the object's pivot; `ScaleAbout` moves the pivot to the point that should stay
// put (a corner for a corner widget) without moving the rectangle. With `fitSize` set, the scale
// stops where a rectangle of that size (canvas units) would no longer fit inside the canvas, so a
// large panel grows only as far as the screen has room. It applies on enable and again whenever
// the setting changes.
//
// `RaisedAboveGrowth` lifts its rectangle by what the widgets under it grow: `uiScaledBelow` ×
// (UI scale − 1) plus `touchScaledBelow` × (touch button size − 1) canvas units, so a row above the
// player's bar or the movement pads stays clear of them; `uiScaledAbove` × (UI scale − 1) lowers
// it again, for a row that hangs under a widget growing down from the screen's top.
//
// `FollowsTouchOpacity` sets its canvas group's alpha to the touch controls' opacity.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class CanvasGroup;
class Object;
}  // namespace platform

class FollowsUiScale : public platform::Component {
  public:
    enum class Source { UiScale, TouchSize };

    Source source = Source::UiScale;
    platform::Vec2 fitSize{};  // 0: no limit
    float fitMargin = 40.0f;   // canvas units kept free on each side when fitting

    // The scale this object should have now.
    float WantedScale() const;

  protected:
    void OnEnable() override;
    void OnFrame() override;

  private:
    void Apply();
    float applied_ = 0.0f;
    std::uint64_t seenRevision_ = ~std::uint64_t{0};  // the settings' revision last looked at
};

class RaisedAboveGrowth : public platform::Component {
  public:
    float uiScaledBelow = 0.0f;     // height of what grows with the UI scale below it
    float touchScaledBelow = 0.0f;  // height from the screen's foot of the touch buttons below it
    float uiScaledAbove = 0.0f;     // height of what grows with the UI scale above it

  protected:
    void OnEnable() override;
    void OnFrame() override;

  private:
    void Apply();
    float applied_ = 0.0f;  // the lift now in place
    std::uint64_t seenRevision_ = ~std::uint64_t{0};
};

class FollowsTouchOpacity : public platform::Component {
  public:
    platform::Ref<platform::CanvasGroup> group;

  protected:
    void OnEnable() override;
    void OnFrame() override;

  private:
    void Apply();
    std::uint64_t seenRevision_ = ~std::uint64_t{0};
};

// Puts the pivot of `object`'s rectangle at `pivot` (0..1, y down) and keeps the rectangle where it is.
void ScaleAbout(platform::Object& object, platform::Vec2 pivot);
