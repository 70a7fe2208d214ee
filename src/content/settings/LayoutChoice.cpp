/*
 * Builds the two layout buttons and marks the one in use. Choose stores a pressed layout and marks
 * it directly, while OnEnable marks what the store holds when the row appears; MarkIndex gives
 * both the same order. The listeners call the component, which reaches the marks through a Ref set
 * after both components exist.
 */
#include "content/settings/LayoutChoice.h"

#include "content/HudStyle.h"
#include "content/settings/BuildScope.h"
#include "content/settings/ChoiceMarks.h"

namespace content {

using namespace hud;

namespace {
// Follows the order of the BuildChoiceButton calls below; a layout other than Keyboard counts as
// touch.
int MarkIndex(ControlLayout layout) {
    return layout == ControlLayout::Keyboard ? 1 : 0;
}
}  // namespace

void LayoutChoice::Choose(ControlLayout layout) {
    StoreControlLayout(layout);
    if (ChoiceMarks* row = marks.Get()) row->Mark(MarkIndex(layout));
}

void LayoutChoice::OnEnable() {
    if (ChoiceMarks* row = marks.Get()) row->Mark(MarkIndex(StoredControlLayout()));
}

SettingsTabContent BuildLayoutChoice(platform::Object& parent) {
    const BuildScope scope;
    platform::Object& root = Fill(parent, "LayoutChoice");
    // One row (the title, then the two choices) over a line saying what the keyboard layout does,
    // so that it fits under the control guide.
    Write(Box(root, "title", {0.5f, 0.0f}, {300, 60}, {-470, 46}), TextId::LayoutTitle, kButtonText,
          kGoldBright);
    Write(Box(root, "hint", {0.5f, 0.0f}, {1200, 44}, {0, 122}), TextId::LayoutHint, kSmallText, kCreamDim);
    ChoiceMarks& row = root.AddComponent<ChoiceMarks>();
    platform::Button& touch =
        BuildChoiceButton(root, row, "touch", TextId::LayoutTouch, {0.5f, 0.0f}, {-80, 46}, {320, 80});
    platform::Button& keyboard =
        BuildChoiceButton(root, row, "keyboard", TextId::KeyboardWord, {0.5f, 0.0f}, {280, 46}, {320, 80});
    // Added after the buttons, inside the build scope, so `marks` is set before OnEnable reads it.
    LayoutChoice& choice = root.AddComponent<LayoutChoice>();
    choice.marks = &row;
    touch.onClick.AddListener(&choice, [&choice] { choice.Choose(ControlLayout::Touch); });
    keyboard.onClick.AddListener(&choice, [&choice] { choice.Choose(ControlLayout::Keyboard); });
    return {&root, &touch};
}

}  // namespace content
