/*
 * Assembles one slider from separate boxes: a label, a track below it, and a fill and a round
 * handle as children of the track. The Slider component goes on the track and is pointed at the
 * fill and the handle, so the returned reference belongs to the track object, not the label.
 */
#include "content/settings/SettingSlider.h"

#include "content/HudStyle.h"
#include "platform/ui/Slider.h"
#include "queue/SliderTouchArea.h"

namespace content {

using namespace hud;

platform::Slider& BuildSettingSlider(platform::Object& parent, const std::string& name, TextId label,
                                     Vec2 offset, float width) {
    Write(Box(parent, name + "Label", {0.5f, 0.0f}, {width, 50}, offset), label, kButtonText, kCream,
          platform::TextAnchor::MiddleLeft);
    // The label box is 50 high, so 60 leaves a gap of 10: with offset.y at 100 the label spans 100
    // to 150 and the track 160 to 178.
    platform::Object& track = Box(parent, name, {0.5f, 0.0f}, {width, 18}, {offset.x, offset.y + 60});
    platform::Image& trackImage = Paint(track, kTrack, platform::ImageShape::Rectangle, true);
    platform::Object& fill = Fill(track, "fill");
    Bar(fill, kGold);
    platform::Object& handle = track.CreateChild("handle");
    auto& handleRect = handle.AddComponent<platform::RectTransform>();
    handleRect.anchorMin = handleRect.anchorMax = {0.0f, 0.5f};
    handleRect.sizeDelta = {44, 44};
    Paint(handle, kGoldBright, platform::ImageShape::Circle);
    auto& slider = track.AddComponent<platform::Slider>();
    slider.targetGraphic = &trackImage;
    slider.fillRect = fill.GetComponent<platform::RectTransform>();
    slider.handleRect = &handleRect;
    auto& focus = track.AddComponent<platform::SelectionFrame>();
    focus.color = kGoldBright;
    // The handle, 44 high on an 18-high track, stands 13 past each long edge; a margin of 18 keeps
    // the frame outside it.
    focus.margin = 18.0f;
    focus.thickness = 5.0f;
    track.AddComponent<SliderTouchArea>();
    return slider;
}

}  // namespace content
