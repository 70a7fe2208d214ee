#pragma once
// How long this process has been running, by the kernel's own record of when it started (the fork
// that made it, before the executable and its libraries were loaded): the start-up figures a player
// waits through, not only the part after main(). The kernel keeps that moment in clock ticks, so the
// answer is exact to one tick (10 ms on most systems) and never short of the true time.

namespace platform {

// Seconds since this process started; a negative value when the system does not say.
double SecondsSinceProcessStart();

}  // namespace platform
