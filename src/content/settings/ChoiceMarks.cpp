/*
 * Builds choice buttons that each carry a hidden mark, and switches those marks. A button's index
 * is its mark's place in `marks`, so the order of the BuildChoiceButton calls on one row decides
 * which number means which choice. No chosen index is kept apart: Mark writes the active state of
 * the mark objects and marked reads it back.
 */
#include "content/settings/ChoiceMarks.h"

#include "content/HudStyle.h"

namespace content {

using namespace hud;

// Walks the whole row, so the former mark goes out in the same pass; an empty Ref is skipped.
void ChoiceMarks::Mark(int index) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (platform::Object* mark = marks[i].Get()) mark->SetActive(static_cast<int>(i) == index);
    }
}

int ChoiceMarks::marked() const {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const platform::Object* mark = marks[i].Get();
        if (mark != nullptr && mark->activeSelf()) return static_cast<int>(i);
    }
    return -1;
}

platform::Button& BuildChoiceButton(platform::Object& parent, ChoiceMarks& row, const std::string& name,
                                    const std::string& label, Vec2 anchor, Vec2 offset, Vec2 size) {
    platform::Button& button = LabelButton(parent, name, label, anchor, offset, size);
    platform::Object& mark = Fill(button.object(), "chosenMark");
    Paint(Box(mark, "bar", {0.5f, 1.0f}, {size.x - 40.0f, 8.0f}, {0, -16}), kGoldBright);
    Paint(Box(mark, "seal", {0.0f, 0.5f}, {22, 22}, {34, 0}), kVermilion, platform::ImageShape::Circle);
    mark.SetActive(false);
    row.marks.emplace_back(&mark);
    return button;
}

platform::Button& BuildChoiceButton(platform::Object& parent, ChoiceMarks& row, const std::string& name,
                                    TextId label, Vec2 anchor, Vec2 offset, Vec2 size) {
    platform::Button& button = BuildChoiceButton(parent, row, name, Tr(label), anchor, offset, size);
    // The text is already translated once; the id on LocalizedText ties it to later language
    // changes.
    if (platform::Object* text = button.object().FindChild("label")) {
        text->AddComponent<LocalizedText>().SetId(label);
        text->GetComponent<platform::Text>()->shrinkToFit = true;
    }
    return button;
}

}  // namespace content
