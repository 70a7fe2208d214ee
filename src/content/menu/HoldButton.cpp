/*
 * Turns an object the caller supplies into a hold-to-begin plate and returns its press component,
 * which is tied here only to the fill image and the difficulty.
 */
#include "content/menu/HoldButton.h"

#include "content/HudStyle.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SelectionFrame.h"
#include "ui/LongPressToBegin.h"

namespace content {

using namespace hud;
using platform::Color;

LongPressToBegin& BuildHoldButton(platform::Object& o, Difficulty difficulty) {
    platform::Image& plate = Paint(o, Color::Hex(0x4A4232, 0.95f), platform::ImageShape::Rectangle, true);
    GoldEdge(o, 5.0f, 2.0f);
    // Created before the caller adds its label, so the fill is drawn beneath the words.
    platform::Object& fill = Fill(o, "fill");
    platform::Image& fillImage = Bar(fill, kGold.WithAlpha(0.55f));
    fillImage.SetFillAmount(0.0f);
    auto& selectable = o.AddComponent<platform::Selectable>();
    // The state tints go to the plate's image, so the gold fill keeps its own colour.
    selectable.targetGraphic = &plate;
    selectable.colors.normalColor = Color{0.55f, 0.55f, 0.55f, 1.0f};
    selectable.colors.highlightedColor = Color{0.95f, 0.95f, 0.95f, 1.0f};
    selectable.colors.selectedColor = Color{0.85f, 0.85f, 0.85f, 1.0f};
    auto& focus = o.AddComponent<platform::SelectionFrame>();
    focus.color = kGoldBright;
    focus.margin = 6.0f;
    focus.thickness = 5.0f;
    o.AddComponent<platform::AudioSource>();
    auto& press = o.AddComponent<LongPressToBegin>();
    press.progressSlider = &fillImage;
    press.currentSelectedDiffculty = difficulty;
    // The combat record, level assets, captions and prompt are not assigned here;
    // BuildDifficultyPanel sets them through this reference.
    return press;
}

}  // namespace content
