#pragma once
// A difficulty's hold-to-begin plate, as the boss screens and 连战 show it: a dark plate edged in
// gold that fills with gold while it is held, dim until pointed at, ringed in bright gold while it
// has the focus, with its own sound source. What it says is the caller's to write inside it.

#include "shell/Difficulty.h"

namespace platform {
class Object;
}
class LongPressToBegin;

namespace content {

LongPressToBegin& BuildHoldButton(platform::Object& plate, Difficulty difficulty);

}  // namespace content
