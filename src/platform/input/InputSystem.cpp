/*
 * Owns the input devices and brings changes to them once per update. SDL events and virtual writes
 * wait in one queue until OnInput applies them in order; a script feeds that queue, while a replay
 * shuts it and writes to the devices directly. What a write changed is gathered in a shared list
 * and dispatched to the key stamps, the finger tracker and the action maps, after which each map
 * gets its own update. The update count ties this together: it stamps key changes, numbers the
 * recorder's lines and decides which replay events are due.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputSettings.h"
#include "platform/input/SdlInputBackend.h"

namespace platform {
namespace {

// The newest system. Each one remembers the one before it and puts it back when it goes, which
// works as a stack: the last made goes first.
InputSystem* current = nullptr;

}  // namespace

InputSystem::InputSystem() : previous_(current) {
    current = this;
    // No update has the number -1, so no key reads as just pressed or released before it first
    // changes.
    keyDownUpdate_.fill(-1);
    keyUpUpdate_.fill(-1);
    queue_.reserve(256);
    processing_.reserve(256);
    changed_.reserve(64);
    // Numbers are handed out in order of creation, and replays name devices by number. These three
    // have to come first and in this order, or recorded numbers would mean other devices.
    keyboard_ = &AddDevice(DeviceLayout::Keyboard, "Keyboard", false);
    mouse_ = &AddDevice(DeviceLayout::Mouse, "Mouse", false);
    touchscreen_ = &AddDevice(DeviceLayout::Touchscreen, "Touchscreen", false);
    // Virtual writes to these layouts go to the same devices as real input, so the key poll, which
    // reads this one keyboard, sees scripted keys too.
    virtualDevices_[static_cast<std::size_t>(DeviceLayout::Keyboard)] = keyboard_;
    virtualDevices_[static_cast<std::size_t>(DeviceLayout::Mouse)] = mouse_;
    virtualDevices_[static_cast<std::size_t>(DeviceLayout::Touchscreen)] = touchscreen_;
    sdl_ = std::make_unique<SdlInputBackend>(*this);
    sdl_->OpenConnected();
}

// Maps are told first, while the system is still whole. The backend holds a reference to this
// system and is destroyed while the devices still exist.
InputSystem::~InputSystem() {
    for (InputActionMap* m : maps_) {
        if (m != nullptr) m->OnSystemGone();
    }
    sdl_.reset();
    if (current == this) current = previous_;
}

InputSystem* InputSystem::Current() {
    return current;
}

// ---- Frame -------------------------------------------------------------------------------------------

void InputSystem::HandleEvent(const SDL_Event& event) {
    // Live input is dropped during a replay, since it would mix with the recorded one.
    if (replaying_ || !SdlInputBackend::Concerns(event)) return;
    QueuedEvent q;
    q.isSdl = true;
    q.sdl = event;
    queue_.push_back(q);
}

// Only queues the value: the control reads as before until the next OnInput. Sharing one queue
// with the SDL events keeps both in the order they came.
void InputSystem::SetValue(ControlRef control, float value) {
    if (replaying_) return;
    QueuedEvent q;
    q.control = control;
    q.value = value;
    queue_.push_back(q);
}

bool InputSystem::Press(std::string_view path) {
    return SetValue(path, 1.0f);
}

bool InputSystem::Release(std::string_view path) {
    return SetValue(path, 0.0f);
}

// True means the path named exactly one control, not that the value has been applied.
bool InputSystem::SetValue(std::string_view path, float value) {
    std::string error;
    const ControlRef control = ResolveSingleControl(path, error);
    if (!error.empty()) {
        Log::Warning("virtual input ignored: {}", error);
        return false;
    }
    SetValue(control, value);
    return true;
}

void InputSystem::PlayScript(InputScript script) {
    script_ = std::move(script);
    scriptNext_ = 0;
}

void InputSystem::FeedScript() {
    // The small margin absorbs rounding in a summed clock: ten steps of 0.1 add up to
    // 0.9999999999999999, and an event at 1.0 should still come in that frame. After a long frame
    // several events are fed at once.
    while (scriptNext_ < script_.events.size() &&
           script_.events[scriptNext_].time <= Time::unscaledTime + 1e-9) {
        const InputScriptEvent& e = script_.events[scriptNext_++];
        SetValue(e.control, e.value);
    }
}

// The recorder is not owned, so it must live until another one or null is set. Devices already
// present are written at frame 0, because the parser refuses writes to a device it has not seen
// added.
void InputSystem::Record(InputRecorder* recorder) {
    recorder_ = recorder;
    if (recorder_ == nullptr) return;
    for (const auto& d : devices_)
        recorder_->AddDevice(0, d->id(), d->layout(), d->isVirtual(), d->name());
}

void InputSystem::PlayReplay(InputReplay replay) {
    replay_ = std::move(replay);
    replayNext_ = 0;
    replaying_ = true;
    replayError_.clear();
    // Input queued before the replay began would otherwise be applied in its first update.
    queue_.clear();
    FeedReplay();  // the devices of frame 0
}

InputDevice* InputSystem::DeviceById(int id) const {
    for (const auto& d : devices_) {
        if (d->id() == id) return d.get();
    }
    return nullptr;
}

void InputSystem::ApplyReplayEvent(const ReplayEvent& e) {
    InputDevice* device = DeviceById(e.device);
    switch (e.kind) {
        case ReplayEvent::Kind::AddDevice:
            // A matching number and layout is enough; the name is not compared.
            if (device != nullptr && device->layout() == e.layout) return;  // there from the start
            // Adding the same devices in the same order gives the same numbers. Another number
            // means that later events would reach the wrong device. If the number is taken by
            // another layout, the test ends before a device is made.
            if (device != nullptr || AddDevice(e.layout, e.name, e.isVirtual).id() != e.device)
                replayError_ = fmt::format(
                    "device {} ({}) of the replay could not be made as it was recorded", e.device, e.name);
            return;
        case ReplayEvent::Kind::RemoveDevice:
            if (device != nullptr) RemoveDevice(*device);
            return;
        case ReplayEvent::Kind::Focus:
            // This also releases the keyboard and the mouse, as it did in the recorded run; those
            // releases are not in the file.
            SetFocus(e.focused);
            return;
        case ReplayEvent::Kind::Write:
            // The control is an index within the recorded layout and would mean something else in
            // another.
            if (device == nullptr || device->layout() != e.layout) {
                replayError_ = fmt::format("the replay writes to device {}, which is not there", e.device);
                return;
            }
            WriteControl(*device, e.control, e.value);
            return;
    }
}

void InputSystem::FeedReplay() {
    // Events are in frame order, so the loop can stop at the first one that lies ahead. An error
    // stops it at once.
    while (replayError_.empty() && replayNext_ < replay_.events.size() &&
           replay_.events[replayNext_].frame <= updateCount_) {
        ApplyReplayEvent(replay_.events[replayNext_++]);
    }
    if (!replayError_.empty() && replayNext_ < replay_.events.size()) {
        Log::Error("replay: {}; it stops here", replayError_);
        // Drops the remaining events, so that later updates neither apply nor report anything
        // more.
        replayNext_ = replay_.events.size();
    }
}

void InputSystem::OnInput() {
    // Counted first, so that all key stamps and recorded lines of this update carry the same
    // number.
    ++updateCount_;
    // Devices removed since the last update are destroyed only now.
    retired_.clear();
    // Runs before the queue is taken below, so events that are due act in this same update.
    if (!replaying_) FeedScript();

    // A wheel reports movement, not a position: it rests again in the frame after it turned.
    const int scroll = MouseLayoutControls().scroll;
    // Without the test, a resting wheel would be written, and recorded, on every update.
    if (!(mouse_->Value(scroll) == InputValue{})) WriteControl(*mouse_, scroll, InputValue{});

    // A replay's writes come where the queue's did, after the wheel came to rest, so that they
    // meet the devices as the recorded run's did.
    if (replaying_) FeedReplay();
    // Callbacks may queue more virtual input; it waits for the next update.
    processing_.swap(queue_);
    // Callbacks push to `queue_`, which is now the other vector, so this loop's iterators stay
    // valid.
    for (const QueuedEvent& e : processing_) {
        if (e.isSdl) {
            sdl_->Process(e.sdl);
        } else {
            WriteControl(VirtualTarget(e.control.layout), e.control.control, InputValue::Scalar(e.value));
        }
    }
    processing_.clear();

    const double now = Time::unscaledTime;
    // By index, since a callback may register a map and make the vector move its contents.
    for (std::size_t i = 0; i < maps_.size(); ++i) {
        if (maps_[i] != nullptr) maps_[i]->Update(now);
    }
    if (mapsDirty_) {
        // Holes are closed only after the loop, where no index can be shifted past a map.
        std::erase(maps_, nullptr);
        mapsDirty_ = false;
    }
}

// ---- Devices ---------------------------------------------------------------------------------------------

InputDevice& InputSystem::AddDevice(DeviceLayout layout, std::string name, bool isVirtual, PadType padType) {
    // A number is not given out again after its device has gone. Devices sit behind pointers, so
    // references to them survive the growth of this vector.
    devices_.push_back(std::make_unique<InputDevice>(layout, nextDeviceId_++, std::move(name), isVirtual));
    InputDevice& device = *devices_.back();
    device.SetPadType(padType);
    // Written before `deviceAdded` is announced, so that a listener's writes to the device come
    // after its "+" line, as the parser demands.
    if (recorder_ != nullptr)
        recorder_->AddDevice(updateCount_, device.id(), layout, isVirtual, device.name());
    byLayout_[static_cast<std::size_t>(layout)].push_back(&device);
    if (layout != DeviceLayout::Keyboard && layout != DeviceLayout::Mouse &&
        layout != DeviceLayout::Touchscreen)
        Log::Info("input device added: {} ({})", device.name(), LayoutName(layout));
    deviceAdded.Invoke(device);
    return device;
}

void InputSystem::RemoveDevice(InputDevice& device) {
    if (recorder_ != nullptr) recorder_->RemoveDevice(updateCount_, device.id());
    changed_.clear();
    // What the device still held is reset and dispatched first, so that the maps hear of it before
    // the device is announced as gone.
    device.ResetAll(changed_);
    Dispatch(device);
    deviceRemoved.Invoke(device);
    Log::Info("input device removed: {} ({})", device.name(), LayoutName(device.layout()));

    auto& list = byLayout_[static_cast<std::size_t>(device.layout())];
    std::erase(list, &device);
    // These raw pointers must not outlive the device. With its slot empty, the next virtual write
    // to that layout makes a new one.
    if (lastPad_ == &device) lastPad_ = nullptr;
    for (auto& v : virtualDevices_) {
        if (v == &device) v = nullptr;
    }
    // Bindings must forget the device before it goes; it lives on until the next update so that
    // nothing handed out during this one dangles.
    for (InputActionMap* m : maps_) {
        if (m != nullptr) m->RefreshAll();
    }
    auto it =
        std::find_if(devices_.begin(), devices_.end(), [&](const auto& d) { return d.get() == &device; });
    if (it != devices_.end()) {
        retired_.push_back(std::move(*it));
        devices_.erase(it);
    }
}

// Makes the device at the first write: a script's first gamepad line adds "Virtual Gamepad", and
// later ones reuse it.
InputDevice& InputSystem::VirtualTarget(DeviceLayout layout) {
    InputDevice*& slot = virtualDevices_[static_cast<std::size_t>(layout)];
    if (slot == nullptr) slot = &AddDevice(layout, "Virtual " + std::string(LayoutName(layout)), true);
    return *slot;
}

void InputSystem::WriteControl(InputDevice& device, int control, InputValue value) {
    // Recorded before it is known whether the value changes anything, so the replay gets the same
    // sequence of writes.
    if (recorder_ != nullptr) recorder_->Write(updateCount_, device.id(), device.layout(), control, value);
    changed_.clear();
    device.Write(control, value, changed_);
    if (changed_.empty()) return;
    // Only an actuation of 0.5 or more counts as use, so a slightly drifting stick does not make
    // its pad the last used one.
    if (control >= 0 && control < device.controls().size() &&
        device.Actuation(control) >= InputSettings::defaultButtonPressPoint) {
        device.MarkUsed();
        if (device.layout() == DeviceLayout::Gamepad) lastPad_ = &device;
    }
    Dispatch(device);
}

void InputSystem::ReleaseDevice(InputDevice& device) {
    changed_.clear();
    if (&device == mouse_) {
        // Its buttons only: the pointer stays where it is.
        const MouseControls& m = MouseLayoutControls();
        for (int button : {m.leftButton, m.rightButton, m.middleButton, m.forwardButton, m.backButton})
            device.Write(button, InputValue{}, changed_);
    } else {
        device.ResetAll(changed_);
    }
    // Not recorded: what calls this is itself in a replay (a device going, a change of focus), and
    // does it again there.
    if (!changed_.empty()) Dispatch(device);
}

void InputSystem::ReleaseAll() {
    // By index, because dispatching runs callbacks that may add devices.
    for (std::size_t i = 0; i < devices_.size(); ++i)
        ReleaseDevice(*devices_[i]);
}

// The pad last used decides, then the real pad added last, then Xbox. Virtual pads are passed over
// in the search, but one that was used last still counts.
PadType InputSystem::currentPadType() const {
    if (lastPad_ != nullptr) return lastPad_->padType();
    const auto& pads = DevicesOf(DeviceLayout::Gamepad);
    for (auto it = pads.rbegin(); it != pads.rend(); ++it) {
        if (!(*it)->isVirtual()) return (*it)->padType();
    }
    return PadType::Xbox;
}

void InputSystem::SetFocus(bool focused) {
    // A repeated report is dropped, so it is neither recorded nor announced.
    if (focused == focused_) return;
    focused_ = focused;
    if (recorder_ != nullptr) recorder_->Focus(updateCount_, focused);
    // The window may never hear of a key let go while another one has the focus, so held keys and
    // mouse buttons are released here. Pads are left as they are.
    if (!focused) {
        ReleaseDevice(*keyboard_);
        ReleaseDevice(*mouse_);
    }
    focusChanged.Invoke(focused);
}

// Expects `changed_` to hold the controls that have just changed on this device.
void InputSystem::Dispatch(InputDevice& device) {
    const double now = Time::unscaledTime;
    if (&device == keyboard_) {
        for (int c : changed_) {
            if (c >= kKeyCount) continue;
            // A key that goes down and up within one update gets both stamps, so both polls answer
            // true for it.
            const bool down = device.Value(c).x >= InputSettings::defaultButtonPressPoint;
            (down ? keyDownUpdate_ : keyUpUpdate_)[static_cast<std::size_t>(c)] = updateCount_;
        }
    }
    // Fingers come before the maps, so that a map's callback finds them up to date.
    if (device.layout() == DeviceLayout::Touchscreen) fingers_.OnTouchControls(device, changed_, now);
    for (std::size_t i = 0; i < maps_.size(); ++i) {
        if (maps_[i] != nullptr) maps_[i]->OnControlsChanged(device, changed_, now);
    }
}

// ---- Key poll
// -----------------------------------------------------------------------------------------------

bool InputSystem::IsKeyPressed(Key key) const {
    const int k = static_cast<int>(key);
    return k < kKeyCount && keyboard_->Value(k).x >= InputSettings::defaultButtonPressPoint;
}

// Compares stamps, so a key that went down in update 812 answers true until the count reaches 813,
// however long it is held.
bool InputSystem::WasKeyPressedThisFrame(Key key) const {
    const auto k = static_cast<std::size_t>(key);
    return k < keyDownUpdate_.size() && keyDownUpdate_[k] == updateCount_;
}

bool InputSystem::WasKeyReleasedThisFrame(Key key) const {
    const auto k = static_cast<std::size_t>(key);
    return k < keyUpUpdate_.size() && keyUpUpdate_[k] == updateCount_;
}

// ---- Maps
// -------------------------------------------------------------------------------------------------------

void InputSystem::Register(InputActionMap* map) {
    // A map listed twice would get every change and update twice.
    if (std::find(maps_.begin(), maps_.end(), map) == maps_.end()) maps_.push_back(map);
}

void InputSystem::Unregister(InputActionMap* map) {
    // Maps may go while a change is being delivered: leave a hole, close it after the update.
    for (auto& m : maps_) {
        if (m == map) {
            // Loops that call into the maps must therefore skip null entries.
            m = nullptr;
            mapsDirty_ = true;
        }
    }
}

}  // namespace platform
