/*
 * Hands out small blocks carved from 64 KiB chunks and keeps returned ones on a free list per size
 * class, under one lock. Allocate takes the head of its class's list and carves a new block only
 * when that list is empty; Release puts the block back at the head. Chunks are not returned to the
 * heap, so the pool's memory stays at its peak.
 */
#include "platform/core/BlockPool.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define PLATFORM_POOL_USES_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_POOL_USES_HEAP 1
#endif
#endif
#ifndef PLATFORM_POOL_USES_HEAP
#define PLATFORM_POOL_USES_HEAP 0
#endif

namespace platform::pool {
namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kStep;
constexpr std::size_t kChunkBytes = 64 * 1024;

// The link lives inside the freed block itself, so the lists need no memory of their own; even the
// smallest block, 16 bytes, has room for it.
struct FreeBlock {
    FreeBlock* next;
};

// Workers may end a routine or drop a token too; one lock keeps the lists whole.
struct Pools {
    std::mutex lock;
    std::array<FreeBlock*, kClasses> free{};
    std::vector<void*> chunks;
    std::byte* cursor = nullptr;
    std::size_t left = 0;
    std::size_t inUse = 0;
    std::size_t made = 0;

    void* Carve(std::size_t bytes) {
        if (left < bytes) {
            // The tail of the old chunk is too small for this size; it stays unused.
            chunks.push_back(::operator new(kChunkBytes));
            cursor = static_cast<std::byte*>(chunks.back());
            left = kChunkBytes;
        }
        void* block = cursor;
        cursor += bytes;
        left -= bytes;
        ++made;
        return block;
    }
};

Pools& pools() {
    // Never destroyed: objects of static lifetime may give blocks back after main returns.
    static Pools* p = new Pools;
    return *p;
}

// Sizes 1 to 16 give class 0, 17 gives 1 and 1024 gives 63. Zero would wrap around, which is why
// both callers raise it to 1 first.
std::size_t ClassOf(std::size_t size) {
    return (size + kStep - 1) / kStep - 1;
}

}  // namespace

void* Allocate(std::size_t size) {
    if (size == 0) size = 1;
    Pools& p = pools();
    if (PLATFORM_POOL_USES_HEAP || size > kLargest) {
        void* block = ::operator new(size);
        std::lock_guard guard(p.lock);
        ++p.inUse;
        return block;
    }
    const std::size_t c = ClassOf(size);
    std::lock_guard guard(p.lock);
    ++p.inUse;
    if (FreeBlock* block = p.free[c]) {
        p.free[c] = block->next;
        return block;
    }
    // Takes the full class size, so that the block fits any later request of its class: 40 bytes
    // is class 2 and takes 48.
    return p.Carve((c + 1) * kStep);
}

// The size must be the one given to Allocate, because it decides between heap and pool and picks
// the list.
void Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size == 0) size = 1;
    Pools& p = pools();
    if (PLATFORM_POOL_USES_HEAP || size > kLargest) {
        ::operator delete(block);
        std::lock_guard guard(p.lock);
        --p.inUse;
        return;
    }
    const std::size_t c = ClassOf(size);
    std::lock_guard guard(p.lock);
    --p.inUse;
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = p.free[c];
    p.free[c] = freed;
}

bool Recycles() {
    return !PLATFORM_POOL_USES_HEAP;
}

std::size_t BlocksInUse() {
    Pools& p = pools();
    std::lock_guard guard(p.lock);
    return p.inUse;
}

std::size_t BlocksMade() {
    Pools& p = pools();
    std::lock_guard guard(p.lock);
    return p.made;
}

}  // namespace platform::pool
