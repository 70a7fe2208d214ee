#pragma once
// Hands memory that was freed back to the system.
//
// The allocator keeps what a thread freed for that thread's next allocation. A burst of work on
// helper threads (sounds made at start-up, pictures painted) leaves tens of megabytes kept that way
// and never used again; after such a burst this gives them back.

namespace platform {

void ReturnFreedMemory();

}  // namespace platform
