#pragma once
// A replay: everything the input devices were told during a run, frame by frame, so that the run
// plays again exactly. A text file, one record per line:
//
//   qitian-replay 1                          the format and its version
//   version 0.1.0                            the game that recorded it
//   seed 7                                   then the run's own facts, one "key value" a line,
//   fixed-dt 4571153621781053440             as the app wrote them (numbers as their bits)
//   + 0 4 Gamepad virtual Virtual Gamepad    device 4 (a Gamepad) came at frame 0, and its name
//   w 812 1 d 1065353216                     frame 812: device 1, control "d", value bits (x [y z w])
//   - 900 4                                  frame 900: device 4 went
//   f 950 0                                  frame 950: the window lost focus (1: got it back)
//   t 813 4572414629676717179                frame 813 took this long (the bits of the double)
//   p 814 d 0 1139802112 1133903872 0        before frame 814 the UI's pointer 0 went down (d, m
//                                            or u) at x, y in frame pixels (float bits), button 0
//   end 5210                                 the run ended after frame 5210
//
// Frames are counted by the input system's updates (the first is 1); device lines at frame 0 name
// the devices that were there when recording began. Values and frame times are written as the bits
// of their floats so that they come back exactly. Only a file that ends with its "end" line is a
// whole replay: a run that died while recording leaves none.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/ControlLayout.h"
#include "platform/input/InputValue.h"

namespace platform {

// The longest frame a replay holds. A longer one (a machine that slept, a debugger's pause) is
// stepped and recorded as this long, so that every replay the game writes it can read again.
inline constexpr double kLongestReplayFrameSeconds = 10.0;

inline constexpr int kReplayFormatVersion = 1;
// The largest replay read: an hour of a windowed run at 240 frames a second, with input.
inline constexpr std::size_t kLargestReplay = 64 * 1024 * 1024;

struct ReplayEvent {
    enum class Kind : std::uint8_t { Write, AddDevice, RemoveDevice, Focus };
    Kind kind = Kind::Write;
    std::int64_t frame = 0;
    int device = 0;
    // Write
    int control = -1;
    InputValue value;
    // AddDevice
    DeviceLayout layout = DeviceLayout::Keyboard;
    bool isVirtual = false;
    std::string name;
    // Focus
    bool focused = true;
};

// A change of a UI pointer (the mouse or a finger as the menus and panels take it), which reaches
// the UI beside the input devices: the app hands these to the UI before the frame they name.
struct ReplayPointer {
    std::int64_t frame = 0;
    char change = 'm';  // 'd' down, 'm' move, 'u' up
    int pointer = 0;
    float x = 0.0f, y = 0.0f;
    int button = 0;  // 0 left, 1 right, 2 middle
};

struct InputReplay {
    std::vector<std::pair<std::string, std::string>> facts;  // the header's "key value" lines
    std::vector<ReplayEvent> events;                         // in frame order
    std::vector<ReplayPointer> pointers;                     // in frame order
    std::vector<double> frameTimes;                          // frame i+1's time; empty for a fixed step
    std::int64_t endFrame = 0;

    // The value of a header line, if the replay has it.
    std::optional<std::string_view> Fact(std::string_view key) const;
};

struct InputReplayResult {
    std::optional<InputReplay> replay;
    int errorLine = 0;  // 1-based; 0 when the file itself is at fault
    std::string error;

    bool ok() const { return replay.has_value(); }
    // "FILE:LINE: what is wrong".
    std::string Message(std::string_view fileName) const;
};

InputReplayResult ParseInputReplay(std::string_view text);
// Reads a regular file of at most kLargestReplay bytes.
InputReplayResult LoadInputReplay(const std::string& fileName);

// Writes a replay as the run goes: the header at Open, then a line per device change and per
// frame time, and the "end" line at Finish. Lines are formatted into the stream's own buffer, so
// recording allocates nothing per frame.
class InputRecorder {
  public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates (or empties) the file and writes the header; false with `error` set when it cannot.
    bool Open(const std::string& fileName, const std::vector<std::pair<std::string, std::string>>& facts,
              std::string& error);
    bool open() const { return file_ != nullptr; }

    void Write(std::int64_t frame, int device, DeviceLayout layout, int control, InputValue value);
    void AddDevice(std::int64_t frame, int device, DeviceLayout layout, bool isVirtual,
                   std::string_view name);
    void RemoveDevice(std::int64_t frame, int device);
    void Focus(std::int64_t frame, bool focused);
    void FrameTime(std::int64_t frame, double seconds);
    void Pointer(const ReplayPointer& pointer);
    // Hands what is written so far to the file; answers its length in bytes, or -1 when the file
    // cannot be written.
    long Flush();
    // Writes the "end" line and closes the file; false when anything could not be written.
    bool Finish(std::int64_t lastFrame);

  private:
    std::FILE* file_ = nullptr;
    std::string fileName_;
};

}  // namespace platform
