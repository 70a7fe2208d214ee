#pragma once
// The battle HUD's house style: dark translucent panels edged with a thin gold line, Chinese text
// large and high-contrast in cream, numbers in the same clean sans face. Shared by the HUD, its
// panels and the touch layout, with the few helpers that put such pieces on a canvas.
//
// Lengths are canvas units of the 1920 x 1080 reference; UI space has y down.

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SelectionFrame.h"
#include "platform/ui/Text.h"
#include "shell/text/LocalizedText.h"
#include "shell/text/Texts.h"

namespace content::hud {

using platform::Color;
using platform::Vec2;

// ---- Colours ---------------------------------------------------------------------------------
inline constexpr Color kPanel = Color::Hex(0x121110, 0.78f);       // panel body
inline constexpr Color kPanelSolid = Color::Hex(0x16140F, 0.92f);  // buttons and discs
inline constexpr Color kGold = Color::Hex(0xD6AE4E);               // edge lines, rims
inline constexpr Color kGoldBright = Color::Hex(0xF0CB62);         // titles, the victory ink
inline constexpr Color kCream = Color::Hex(0xF2EAD3);              // body text
inline constexpr Color kCreamDim = Color::Hex(0xB9AF97);           // secondary text
inline constexpr Color kInk = Color::Hex(0x151515);                // brush ink
inline constexpr Color kVermilion = Color::Hex(0xB8321F);          // seal red, defeat
inline constexpr Color kTrack = Color::Hex(0x0B0A09, 0.85f);       // empty part of a bar
inline constexpr Color kPlayerHealth = Color::Hex(0xC8362B);
inline constexpr Color kHealPreview = Color::Hex(0x5DBB63);
inline constexpr Color kBossHealth = Color::Hex(0xD2442A);
inline constexpr Color kBossTrail = Color::Hex(0xEAD9A6);
inline constexpr Color kDrink = Color::Hex(0xE3B341);
inline constexpr Color kCoolMask = Color::Hex(0x050505, 0.72f);  // spell cool-down sweep

// ---- Sizes -------------------------------------------------------------------------------------
inline constexpr float kEdgeInset = 7.0f;    // the gold line sits this far inside a panel
inline constexpr float kEdgeWidth = 2.0f;    // thickness of the gold line
inline constexpr float kTitleSize = 64.0f;   // panel titles
inline constexpr float kButtonText = 44.0f;  // button labels
inline constexpr float kBodyText = 38.0f;    // table rows, statistics
inline constexpr float kSmallText = 30.0f;   // hints, key letters
inline constexpr Vec2 kButtonSize{460.0f, 92.0f};

// ---- Helpers -----------------------------------------------------------------------------------

// A child rectangle whose *centre* sits `offset` away from the point `anchor` of the parent.
inline platform::Object& Box(platform::Object& parent, const std::string& name, Vec2 anchor, Vec2 size,
                             Vec2 offset = {}) {
    platform::Object& o = parent.CreateChild(name);
    platform::RectTransform& rt = o.AddComponent<platform::RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = size;
    rt.anchoredPosition = offset;
    return o;
}

// A rectangle filling its parent.
inline platform::Object& Fill(platform::Object& parent, const std::string& name) {
    platform::Object& o = parent.CreateChild(name);
    o.AddComponent<platform::RectTransform>().StretchToParent();
    return o;
}

inline platform::Image& Paint(platform::Object& o, Color color,
                              platform::ImageShape shape = platform::ImageShape::Rectangle,
                              bool catchesPointer = false) {
    platform::Image& image = o.AddComponent<platform::Image>();
    image.color = color;
    image.shape = shape;
    image.raycastTarget = catchesPointer;
    return image;
}

// A bar image that shows `fillAmount` of itself from the left.
inline platform::Image& Bar(platform::Object& o, Color color) {
    platform::Image& image = Paint(o, color);
    image.type = platform::Image::Type::Filled;
    image.fillMethod = platform::FillMethod::Horizontal;
    image.fillOrigin = platform::fill_origin::kLeft;
    return image;
}

inline platform::Text& Write(platform::Object& o, const std::string& text, float size, Color color = kCream,
                             platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter) {
    platform::Text& t = o.AddComponent<platform::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = alignment;
    t.raycastTarget = false;
    return t;
}

// A text that follows the language: written now and again whenever the player changes it.
inline platform::Text& Write(platform::Object& o, TextId id, float size, Color color = kCream,
                             platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter) {
    platform::Text& t = Write(o, Tr(id), size, color, alignment);
    t.shrinkToFit = true;
    o.AddComponent<LocalizedText>().SetId(id);
    return t;
}

// The thin gold line just inside a rectangle's edge: four strips.
inline void GoldEdge(platform::Object& o, float inset = kEdgeInset, float width = kEdgeWidth,
                     Color color = kGold) {
    struct Strip {
        Vec2 anchorMin, anchorMax, size, offset;
    };
    const float in = inset + width * 0.5f;
    const Strip strips[] = {
        {{0, 0}, {1, 0}, {-2 * inset, width}, {0, in}},   // top
        {{0, 1}, {1, 1}, {-2 * inset, width}, {0, -in}},  // bottom
        {{0, 0}, {0, 1}, {width, -2 * inset}, {in, 0}},   // left
        {{1, 0}, {1, 1}, {width, -2 * inset}, {-in, 0}},  // right
    };
    int i = 0;
    for (const Strip& s : strips) {
        platform::Object& line = o.CreateChild("goldEdge" + std::to_string(i++));
        platform::RectTransform& rt = line.AddComponent<platform::RectTransform>();
        rt.anchorMin = s.anchorMin;
        rt.anchorMax = s.anchorMax;
        rt.pivot = {0.5f, 0.5f};
        rt.sizeDelta = s.size;
        rt.anchoredPosition = s.offset;
        Paint(line, color);
    }
}

// A dark translucent panel with its gold line. The body catches the pointer, so what lies under an
// open panel cannot be clicked through it.
inline platform::Object& Panel(platform::Object& parent, const std::string& name, Vec2 anchor, Vec2 size,
                               Vec2 offset = {}, Color body = kPanel) {
    platform::Object& o = Box(parent, name, anchor, size, offset);
    Paint(o, body, platform::ImageShape::Rectangle, true);
    GoldEdge(o);
    return o;
}

// The plate and behaviour of every panel button, on `o`: darker at rest, lighter under the pointer
// or the focus, and ringed in bright gold, `focusMargin` outside it, while it has the focus.
inline platform::Button& PlateButton(platform::Object& o, float focusMargin, float focusThickness) {
    platform::Image& plate = Paint(o, Color::Hex(0x4A4232, 0.95f), platform::ImageShape::Rectangle, true);
    platform::Button& button = o.AddComponent<platform::Button>();
    button.targetGraphic = &plate;
    button.colors.normalColor = Color{0.55f, 0.55f, 0.55f, 1.0f};
    button.colors.highlightedColor = Color{0.95f, 0.95f, 0.95f, 1.0f};
    button.colors.selectedColor = Color{0.85f, 0.85f, 0.85f, 1.0f};
    button.colors.pressedColor = Color{0.4f, 0.4f, 0.4f, 1.0f};
    platform::SelectionFrame& focus = o.AddComponent<platform::SelectionFrame>();
    focus.color = kGoldBright;
    focus.margin = focusMargin;
    focus.thickness = focusThickness;
    return button;
}

// A panel button with a label: darker at rest, lighter under the pointer or the focus, and
// ringed in bright gold while it has the keyboard and gamepad focus.
inline platform::Button& LabelButton(platform::Object& parent, const std::string& name,
                                     const std::string& label, Vec2 anchor, Vec2 offset,
                                     Vec2 size = kButtonSize) {
    platform::Object& o = Box(parent, name, anchor, size, offset);
    platform::Button& button = PlateButton(o, 6.0f, 5.0f);
    GoldEdge(o, 5.0f, 2.0f);
    Write(Fill(o, "label"), label, kButtonText);
    return button;
}

// A panel button whose label follows the language.
inline platform::Button& LabelButton(platform::Object& parent, const std::string& name, TextId label,
                                     Vec2 anchor, Vec2 offset, Vec2 size = kButtonSize) {
    platform::Button& button = LabelButton(parent, name, Tr(label), anchor, offset, size);
    if (platform::Object* text = button.object().FindChild("label")) {
        text->AddComponent<LocalizedText>().SetId(label);
        text->GetComponent<platform::Text>()->shrinkToFit = true;
    }
    return button;
}

}  // namespace content::hud
