/*
 * Shows a table of actions with their keyboard and gamepad bindings and lets the player change
 * them one cell at a time. Choose puts a cell into waiting, moves the focus to a sink object and
 * turns navigation events off; OnFrame then polls that cell's device until a control is pressed,
 * and Bind hands its path to Rebind. waiting_ is the state they share: -1 means idle, otherwise it
 * is an index into cells. Waiting ends through StopWaiting, which gives navigation and focus back,
 * and Refresh redraws texts and colours from the bindings.
 */
#include "content/settings/RebindPage.h"

#include <fmt/format.h>

#include <string>

#include "content/HudStyle.h"
#include "content/settings/BuildScope.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Key.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SelectionFrame.h"
#include "shell/text/Texts.h"

namespace content {

using namespace hud;
using platform::Color;
using platform::Object;
using platform::Vec2;

namespace {

constexpr TextId kHeadAction = TextId::RebindHeadAction;
constexpr TextId kHeadKeyboard = TextId::KeyboardWord;
constexpr TextId kHeadPad = TextId::GamepadWord;
constexpr const char* kNone = "—";
constexpr TextId kWaitingCell = TextId::RebindWaiting;
constexpr TextId kIdleLine = TextId::RebindIdle;
constexpr TextId kWaitKeyLine = TextId::RebindWaitKey;
constexpr TextId kWaitPadLine = TextId::RebindWaitPad;
constexpr TextId kBoundLine = TextId::RebindBound;
constexpr TextId kSwappedLine = TextId::RebindSwapped;
constexpr TextId kRefusedLine = TextId::RebindRefused;
constexpr TextId kCancelledLine = TextId::RebindCancelled;
constexpr TextId kResetLine = TextId::RebindReset;
constexpr TextId kResetButton = TextId::RebindResetButton;
// The keys the game reads itself, shown at the foot of the table.
constexpr TextId kFixedPauseLabel = TextId::RebindFixedPause;
constexpr const char* kFixedPauseKey = "Esc";
constexpr TextId kFixedTrainingLabel = TextId::RebindFixedTraining;
constexpr const char* kFixedTrainingKeys = "B / N / M";

constexpr float kCellText = 24.0f;
// Twelve rows run from 82 to 82 + 11 * 30.5 = 417.5; with half a cell, 13.5, the last ends at 431,
// just above the status line, whose box starts at 452 - 17 = 435.
constexpr float kRowStep = 30.5f;
constexpr float kFirstRowY = 82.0f;
constexpr float kHeadY = 38.0f;
constexpr float kStatusY = 452.0f;
constexpr float kColumnX[2] = {-350.0f, 350.0f};
constexpr float kLabelX = -245.0f, kLabelWidth = 190.0f;
constexpr float kKeyX = -40.0f, kKeyWidth = 200.0f;
constexpr float kPadX = 210.0f, kPadWidth = 270.0f;
constexpr float kCellHeight = 27.0f;
constexpr int kRowsPerColumn = 12;

constexpr Color kPlate = Color::Hex(0x4A4232, 0.95f);  // the plate of PlateButton
constexpr Color kWaitingPlate = Color::Hex(0xB8321F, 0.95f);

// The pad buttons a cell may take, by their names in the gamepad layout (select is the way out).
constexpr std::string_view kPadButtons[] = {
    "buttonSouth", "buttonEast",   "buttonWest", "buttonNorth", "leftShoulder",   "rightShoulder",
    "leftTrigger", "rightTrigger", "start",      "select",      "leftStickPress", "rightStickPress",
    "dpad/up",     "dpad/down",    "dpad/left",  "dpad/right",
};
constexpr std::size_t kPadButtonCount = std::size(kPadButtons);
// The place of "select" in kPadButtons, counted from 0; a change to that list's order must move it
// too.
constexpr std::size_t kSelectButton = 9;

// The names are looked up in the gamepad layout once, on the first call, and kept in kPadButtons'
// order, so that polling works on plain control numbers. Index i here, in padHeld_ and in
// kPadButtons means the same button.
const std::array<int, kPadButtonCount>& PadControls() {
    static const std::array<int, kPadButtonCount> controls = [] {
        std::array<int, kPadButtonCount> c{};
        const platform::ControlLayout& layout = platform::GetLayout(platform::DeviceLayout::Gamepad);
        for (std::size_t i = 0; i < kPadButtonCount; ++i)
            c[i] = layout.Find(kPadButtons[i]);
        return c;
    }();
    return controls;
}

// Either shift (ctrl, alt) key is bound as the one the game's own bindings use.
std::string KeyPath(platform::Key key) {
    using platform::Key;
    switch (key) {
        case Key::LeftShift:
        case Key::RightShift:
            return "<Keyboard>/shift";
        case Key::LeftCtrl:
        case Key::RightCtrl:
            return "<Keyboard>/ctrl";
        case Key::LeftAlt:
        case Key::RightAlt:
            return "<Keyboard>/alt";
        default:
            break;
    }
    return "<Keyboard>/" + std::string(platform::KeyName(key));
}

std::string CellName(int row, BindingDevice device) {
    const std::string name = BoundRowName(row, device);
    return name.empty() ? kNone : name;
}

platform::Button& CellButton(Object& column, const std::string& name, float x, float y, float width,
                             RebindPage::Cell& cell) {
    Object& o = Box(column, name, {0.5f, 0.0f}, {width, kCellHeight}, {x, y});
    platform::Button& button = PlateButton(o, 3.0f, 3.0f);
    cell.button = &button;
    cell.plate = o.GetComponent<platform::Image>();
    cell.text = &Write(Fill(o, "label"), "", kCellText, kCream);
    return button;
}

// A cell that cannot be chosen: the stick, a pad cell of a keyboard-only action, a fixed key.
platform::Text& FixedCell(Object& column, const std::string& name, float x, float y, float width,
                          const std::string& text) {
    platform::Text& t =
        Write(Box(column, name, {0.5f, 0.0f}, {width, kCellHeight}, {x, y}), text, kCellText, kCreamDim);
    t.shrinkToFit = true;
    return t;
}

}  // namespace

// ---- Waiting for a control ----------------------------------------------------------------------

void RebindFocusSink::OnSubmit(platform::BaseEventData& /*eventData*/) {}
// Both handlers are empty, so a submit or cancel reaching the focused sink does nothing while the
// page waits for a control.
void RebindFocusSink::OnCancel(platform::BaseEventData& /*eventData*/) {}

void RebindPage::OnEnable() {
    changedA_ = changedB_ = -1;
    Refresh();
    if (platform::Text* t = status.Get()) t->text = Tr(kIdleLine);
}

// Closing the page in the middle of waiting must not leave navigation events off for the rest of
// the interface.
void RebindPage::OnDisable() {
    StopWaiting();
}

void RebindPage::Refresh() {
    // The labels and the fixed cells, in the language the player may have changed meanwhile.
    for (std::size_t r = 0; r < rowLabels.size(); ++r) {
        if (platform::Text* t = rowLabels[r].Get()) t->text = ShownRowName(static_cast<int>(r));
    }
    for (const FixedCellText& f : fixedCells) {
        if (platform::Text* t = f.text.Get()) t->text = CellName(f.row, f.device);
    }
    // The index is compared with waiting_, changedA_ and changedB_; their idle value -1 matches no
    // cell, so none needs a check of its own.
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const Cell& c = cells[static_cast<std::size_t>(i)];
        platform::Text* text = c.text.Get();
        if (text == nullptr) continue;
        const bool waiting = i == waiting_;
        text->text = waiting ? Tr(kWaitingCell) : CellName(c.row, c.device);
        text->color = waiting || i == changedA_ || i == changedB_ ? kGoldBright : kCream;
        if (platform::Image* plate = c.plate.Get()) plate->color = waiting ? kWaitingPlate : kPlate;
    }
}

// Starts waiting on a cell; a second press of the same cell gives up, and a press of another one
// moves the waiting there without a stop in between. An index outside the table is ignored.
void RebindPage::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    if (index == waiting_) {
        StopWaiting();
        if (platform::Text* t = status.Get()) t->text = Tr(kCancelledLine);
        return;
    }
    waiting_ = index;
    const platform::InputSystem* input = platform::InputSystem::Current();
    // The press that chose the cell (Enter, the south button) is not the new control.
    startedUpdate_ = input != nullptr ? input->updateCount() : -1;
    // Pad buttons already down, such as the one that pressed this cell, have to be released before
    // they count.
    SnapshotPad();
    if (platform::EventSystem* events = platform::EventSystem::current()) {
        // With navigation events on, the arrows, Enter or the stick could move the focus or press
        // something instead of being taken as the new control.
        events->sendNavigationEvents = false;
        if (RebindFocusSink* s = sink.Get()) events->SetSelectedGameObject(&s->object());
    }
    const Cell& c = cells[static_cast<std::size_t>(index)];
    if (platform::Text* t = status.Get())
        t->text =
            fmt::format(fmt::runtime(Tr(c.device == BindingDevice::Keyboard ? kWaitKeyLine : kWaitPadLine)),
                        ShownRowName(c.row));
    Refresh();
}

// Ends waiting whatever the reason, and may be called when idle, where it does nothing. It leaves
// the status line alone, so callers write their own message.
void RebindPage::StopWaiting() {
    if (waiting_ < 0) return;
    const int cell = waiting_;
    // Cleared before Refresh, which would otherwise draw the cell as still waiting; `cell` keeps
    // the index for the focus.
    waiting_ = -1;
    if (platform::EventSystem* events = platform::EventSystem::current()) {
        events->sendNavigationEvents = true;
        // The focus goes back to the cell, unless the player has put it elsewhere.
        Object* selected = events->currentSelectedGameObject();
        RebindFocusSink* s = sink.Get();
        platform::Button* button = cells[static_cast<std::size_t>(cell)].button.Get();
        if (button != nullptr && s != nullptr && selected == &s->object())
            events->SetSelectedGameObject(&button->object());
    }
    Refresh();
}

// Stops waiting first, so that a control pressed next cannot change a binding just reset. Refresh
// runs again afterwards because the one in StopWaiting still drew the former bindings, and is
// skipped when idle.
void RebindPage::ResetToDefaults() {
    StopWaiting();
    ResetBindings();
    changedA_ = changedB_ = -1;
    Refresh();
    if (platform::Text* t = status.Get()) t->text = Tr(kResetLine);
}

// Runs the waiting, in an order that matters: a lost focus ends it first, then the update in which
// it began is skipped, then Escape cancels for both devices, and what is left goes to the poll of
// the cell's own device.
void RebindPage::OnFrame() {
    if (waiting_ < 0) return;
    // A press elsewhere (a click, a tap) took the focus from the page: it gives up waiting.
    const platform::EventSystem* events = platform::EventSystem::current();
    const RebindFocusSink* s = sink.Get();
    if (events != nullptr && s != nullptr && events->currentSelectedGameObject() != &s->object()) {
        StopWaiting();
        if (platform::Text* t = status.Get()) t->text = Tr(kCancelledLine);
        return;
    }
    const platform::InputSystem* input = platform::InputSystem::Current();
    // While the update count is unchanged, WasKeyPressedThisFrame could still report the Enter
    // that chose the cell. With no input system there is nothing to poll, so the polls below use
    // the pointer without a check of their own.
    if (input == nullptr || input->updateCount() == startedUpdate_) return;
    if (input->WasKeyPressedThisFrame(platform::Key::Escape)) {
        StopWaiting();
        if (platform::Text* t = status.Get()) t->text = Tr(kCancelledLine);
        return;
    }
    if (cells[static_cast<std::size_t>(waiting_)].device == BindingDevice::Keyboard)
        PollKeyboard();
    else
        PollPad();
}

// Takes the first key in Key order when several go down in one frame, and tries just that one even
// if it is refused. Escape does not get here, since OnFrame handles it before.
void RebindPage::PollKeyboard() {
    const platform::InputSystem* input = platform::InputSystem::Current();
    for (int k = 0; k < platform::kKeyCount; ++k) {
        const auto key = static_cast<platform::Key>(k);
        if (!input->WasKeyPressedThisFrame(key)) continue;
        Bind(KeyPath(key));
        return;
    }
}

// Records which buttons are down on the gamepads taken together; 0.5 and above counts as pressed,
// so a trigger at 0.4 is still up.
void RebindPage::SnapshotPad() {
    padHeld_.fill(false);
    const platform::InputSystem* input = platform::InputSystem::Current();
    if (input == nullptr) return;
    for (const platform::InputDevice* pad : input->DevicesOf(platform::DeviceLayout::Gamepad)) {
        for (std::size_t i = 0; i < kPadButtonCount; ++i)
            padHeld_[i] = padHeld_[i] || pad->Actuation(PadControls()[i]) >= 0.5f;
    }
}

// Finds a button that is down now and was up at the last look. South held since the choice is true
// in padHeld_, so it is passed over; once released the entry turns false, and the next press
// counts. The pads are read as one, so a button held on one pad hides the same button pressed on
// another.
void RebindPage::PollPad() {
    const platform::InputSystem* input = platform::InputSystem::Current();
    std::array<bool, kPadControls> held{};
    for (const platform::InputDevice* pad : input->DevicesOf(platform::DeviceLayout::Gamepad)) {
        for (std::size_t i = 0; i < kPadButtonCount; ++i)
            held[i] = held[i] || pad->Actuation(PadControls()[i]) >= 0.5f;
    }
    int pressed = -1;
    for (std::size_t i = 0; i < kPadButtonCount && pressed < 0; ++i) {
        if (held[i] && !padHeld_[i]) pressed = static_cast<int>(i);
    }
    // Kept before the returns below, so a button refused by Bind must be let go before it is tried
    // again.
    padHeld_ = held;
    if (pressed < 0) return;
    if (static_cast<std::size_t>(pressed) == kSelectButton) {
        StopWaiting();
        if (platform::Text* t = status.Get()) t->text = Tr(kCancelledLine);
        return;
    }
    Bind("<Gamepad>/" + std::string(kPadButtons[static_cast<std::size_t>(pressed)]));
}

// Needs a waiting cell, as waiting_ is used as an index unchecked; OnFrame starts the polls only
// when there is one. A refusal returns with waiting_ untouched, and the other outcomes mark the
// changed cells, write the message and stop waiting.
void RebindPage::Bind(std::string_view path) {
    const Cell& c = cells[static_cast<std::size_t>(waiting_)];
    const RebindOutcome outcome = Rebind(c.row, c.device, path);
    platform::Text* line = status.Get();
    if (outcome.kind == RebindOutcome::Kind::Refused) {
        // Still waiting: the player tries another key.
        if (line != nullptr) line->text = fmt::format(fmt::runtime(Tr(kRefusedLine)), outcome.why);
        return;
    }
    const int cell = waiting_;
    changedA_ = cell;
    changedB_ = -1;
    if (outcome.kind == RebindOutcome::Kind::Swapped) {
        // The other action's cell for the same device turns gold as well; if it has no cell in the
        // table, changedB_ stays -1.
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            const Cell& other = cells[static_cast<std::size_t>(i)];
            if (other.row == outcome.swappedRow && other.device == c.device) changedB_ = i;
        }
        if (line != nullptr)
            line->text = fmt::format(fmt::runtime(Tr(kSwappedLine)), ShownRowName(c.row),
                                     BoundRowName(c.row, c.device), ShownRowName(outcome.swappedRow),
                                     BoundRowName(outcome.swappedRow, c.device));
    } else if (line != nullptr) {
        line->text =
            fmt::format(fmt::runtime(Tr(kBoundLine)), ShownRowName(c.row), BoundRowName(c.row, c.device));
    }
    // Last, since its Refresh colours the cells by the changedA_ and changedB_ set above; the
    // message stays, as StopWaiting does not touch the status.
    StopWaiting();
}

// ---- Building -----------------------------------------------------------------------------------

SettingsTabContent BuildRebindPage(Object& parent, Object& buttonParent, Vec2 resetOffset) {
    const BuildScope scope;
    Object& root = Fill(parent, "RebindPage");
    RebindPage& page = root.AddComponent<RebindPage>();
    Object& sinkObject = Box(root, "waitingFocus", {0.5f, 0.5f}, {1, 1});
    page.sink = &sinkObject.AddComponent<RebindFocusSink>();

    const auto& rows = RebindRows();
    platform::Selectable* first = nullptr;
    Object* columns[2] = {&Box(root, "left", {0.5f, 0.0f}, {680, 430}, {kColumnX[0], 215}),
                          &Box(root, "right", {0.5f, 0.0f}, {680, 430}, {kColumnX[1], 215})};
    for (Object* column : columns) {
        Write(Box(*column, "headAction", {0.5f, 0.0f}, {kLabelWidth, 36}, {kLabelX, kHeadY}), kHeadAction,
              kCellText, kGoldBright, platform::TextAnchor::MiddleLeft);
        Write(Box(*column, "headKeys", {0.5f, 0.0f}, {kKeyWidth, 36}, {kKeyX, kHeadY}), kHeadKeyboard,
              kCellText, kGoldBright);
        Write(Box(*column, "headPad", {0.5f, 0.0f}, {kPadWidth, 36}, {kPadX, kHeadY}), kHeadPad, kCellText,
              kGoldBright);
        Paint(Box(*column, "rule", {0.5f, 0.0f}, {660, 2}, {0, kHeadY + 22}), kGold);
    }
    auto place = [&](int line) {
        Object& column = *columns[line / kRowsPerColumn];
        const float y = kFirstRowY + kRowStep * static_cast<float>(line % kRowsPerColumn);
        return std::pair<Object*, float>{&column, y};
    };
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto [column, y] = place(r);
        const std::string n = std::to_string(r);
        platform::Text& label =
            Write(Box(*column, "action" + n, {0.5f, 0.0f}, {kLabelWidth, kCellHeight}, {kLabelX, y}),
                  ShownRowName(r), kCellText, kCream, platform::TextAnchor::MiddleLeft);
        label.shrinkToFit = true;
        page.rowLabels.emplace_back(&label);
        for (BindingDevice device : {BindingDevice::Keyboard, BindingDevice::Gamepad}) {
            const bool keyboard = device == BindingDevice::Keyboard;
            const float x = keyboard ? kKeyX : kPadX;
            const float width = keyboard ? kKeyWidth : kPadWidth;
            const std::string name = (keyboard ? "key" : "pad") + n;
            if (!IsRebindable(r, device)) {
                page.fixedCells.push_back(
                    {&FixedCell(*column, name, x, y, width, CellName(r, device)), r, device});
                continue;
            }
            RebindPage::Cell cell;
            cell.row = r;
            cell.device = device;
            platform::Button& button = CellButton(*column, name, x, y, width, cell);
            // Taken before push_back, so it is the place the cell is about to get. The listener
            // keeps this number and not a pointer to the cell, which a growing vector could move.
            const int index = static_cast<int>(page.cells.size());
            page.cells.push_back(cell);
            button.onClick.AddListener(&page, [&page, index] { page.Choose(index); });
            if (first == nullptr) first = &button;
        }
    }
    // The keys the game reads itself, after the last row.
    const struct {
        TextId label;
        const char* keys;
    } fixed[] = {{kFixedPauseLabel, kFixedPauseKey}, {kFixedTrainingLabel, kFixedTrainingKeys}};
    int line = static_cast<int>(rows.size());
    for (const auto& f : fixed) {
        const auto [column, y] = place(line);
        const std::string n = std::to_string(line++);
        Write(Box(*column, "action" + n, {0.5f, 0.0f}, {kLabelWidth + 20, kCellHeight}, {kLabelX + 10, y}),
              f.label, kCellText, kCreamDim, platform::TextAnchor::MiddleLeft);
        // Not added to fixedCells: the key names and the dash are plain text that Refresh has no
        // need to rewrite.
        FixedCell(*column, "key" + n, kKeyX, y, kKeyWidth, f.keys);
        FixedCell(*column, "pad" + n, kPadX, y, kPadWidth, kNone);
    }
    page.status = &Write(Box(root, "status", {0.5f, 0.0f}, {1360, 34}, {0, kStatusY}), Tr(kIdleLine),
                         kCellText, kCreamDim);
    page.status->shrinkToFit = true;

    platform::Button& reset =
        LabelButton(buttonParent, "resetBindings", kResetButton, {0.5f, 1.0f}, resetOffset, {240, 80});
    reset.onClick.AddListener(&page, [&page] { page.ResetToDefaults(); });
    return {&root, first};
}

}  // namespace content
