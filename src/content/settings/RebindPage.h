#pragma once
// 操作 in the settings: every action of the battle map with its keyboard key and its pad button, in
// two columns, each cell a button. Choosing a cell (click, tap, Enter or the pad's south button)
// waits for the new control: the next key pressed for a keyboard cell, the next pad button for a pad
// cell. Escape, the pad's select button, or a press anywhere else gives up waiting. A control
// another action already uses swaps with it, and the line under the table says so; a fixed key is
// refused there with its reason, and the cell keeps waiting. 恢复默认 brings the game's own
// bindings back. The fixed keys are shown as such at the foot of the right column.
//
// While it waits the page holds the UI focus on an object of its own that takes Submit and Cancel
// and does nothing with them, and the event system's navigation is off, so the keys being bound
// never move the focus or close the panel.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/settings/SettingsTabContent.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "shell/PlayerBindings.h"

namespace platform {
class Button;
class Image;
class Object;
class Text;
}  // namespace platform

namespace content {

// Where the focus rests while a control is awaited: it swallows the UI's submit and cancel.
class RebindFocusSink : public platform::Component,
                        public platform::ISubmitHandler,
                        public platform::ICancelHandler {
  public:
    void OnSubmit(platform::BaseEventData& eventData) override;
    void OnCancel(platform::BaseEventData& eventData) override;
};

class RebindPage : public platform::Component {
  public:
    struct Cell {
        int row = -1;
        BindingDevice device = BindingDevice::Keyboard;
        platform::Ref<platform::Button> button;
        platform::Ref<platform::Text> text;
        platform::Ref<platform::Image> plate;
    };
    std::vector<Cell> cells;
    // The rows' labels and the cells that cannot be chosen, written again by Refresh.
    struct FixedCellText {
        platform::Ref<platform::Text> text;
        int row = -1;
        BindingDevice device = BindingDevice::Keyboard;
    };
    std::vector<platform::Ref<platform::Text>> rowLabels;
    std::vector<FixedCellText> fixedCells;
    platform::Ref<platform::Text> status;
    platform::Ref<RebindFocusSink> sink;

    // Starts waiting for the control of cell `index` (a second choice of the same cell gives up).
    void Choose(int index);
    void StopWaiting();
    void ResetToDefaults();
    // The cell being waited for, or −1.
    int waitingCell() const { return waiting_; }
    // Shows every cell's current control and every label in the language of the run.
    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

  private:
    void Bind(std::string_view path);
    void PollKeyboard();
    void PollPad();
    void SnapshotPad();

    int waiting_ = -1;
    std::int64_t startedUpdate_ = -1;
    // The cells the last change touched: drawn in gold until the next one.
    int changedA_ = -1;
    int changedB_ = -1;
    // Pad buttons held on the previous frame (any pad), so that only a fresh press counts.
    static constexpr std::size_t kPadControls = 20;
    std::array<bool, kPadControls> padHeld_{};
};

// Builds the table under `parent` (stretched over it) and the 恢复默认 button under `buttonParent`
// at `resetOffset` from its bottom centre; the first cell takes the focus.
SettingsTabContent BuildRebindPage(platform::Object& parent, platform::Object& buttonParent,
                                   platform::Vec2 resetOffset);

}  // namespace content
