#pragma once
// A script of timed input, one event per line:
//
//   # seconds   control                 value
//   0.50        <Keyboard>/d            down
//   1.25        <Keyboard>/d            up
//   2.00        <Gamepad>/leftStick/x   -0.8
//   2.10        <Gamepad>/buttonSouth   down
//
// The time is real time in seconds since the run started (Time::unscaledTime); lines must not go
// back in time. The control is a binding path naming exactly one control; a stick is written one
// axis at a time. The value is down (1), up (0) or a number within the control's range. '#' starts
// a comment; blank lines are skipped. Times and values are plain decimals ("0.5", "-0.8"; no "0x10",
// no "1e3"). A UTF-8 byte-order mark at the start is skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ControlPath.h"
#include "platform/input/InputValue.h"

namespace platform {

struct InputScriptEvent {
    double time = 0.0;
    ControlRef control;
    float value = 0.0f;
    int line = 0;
};

struct InputScript {
    std::vector<InputScriptEvent> events;
};

struct InputScriptResult {
    std::optional<InputScript> script;
    // On failure: the 1-based line (0 when the file itself could not be read) and what is wrong.
    int errorLine = 0;
    std::string error;

    bool ok() const { return script.has_value(); }
    // "FILE:LINE: what is wrong", for the command line.
    std::string Message(std::string_view fileName) const;
};

// The largest script file read: a long fight scripted at 50 events a second is well under it.
inline constexpr std::size_t kLargestInputScript = 8 * 1024 * 1024;

InputScriptResult ParseInputScript(std::string_view text);
// Reads a regular file of at most kLargestInputScript bytes (a device or a pipe is refused unread).
InputScriptResult LoadInputScript(const std::string& fileName);

// Resolves a path to the single control a virtual press or the script writes; empty `error` on success.
ControlRef ResolveSingleControl(std::string_view path, std::string& error);

}  // namespace platform
