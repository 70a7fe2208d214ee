#pragma once
// Recycled memory for what the frame makes and unmakes all the time: objects, components, their
// life tokens, routine frames. Blocks are grouped by size (16-byte steps up to 1 KiB); a freed block
// goes on its size's free list and the next request of that size takes it back, so a skill ball built
// after the first few costs no trip to the heap. Larger requests go to the heap as usual.
//
// Under AddressSanitizer the pool hands every request to the heap, so that a use after free is still
// caught where it happens.

#include <cstddef>
#include <new>

namespace platform::pool {

void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;

// False when every request goes to the heap (the sanitizer build).
bool Recycles();
// Blocks handed out and not yet given back (tests and benchmarks watch it).
std::size_t BlocksInUse();
// Blocks taken from the heap over the process's life (it only grows while the pool warms up).
std::size_t BlocksMade();

// An allocator over the pool, for std::allocate_shared and containers.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "the pool keeps ordinary alignment");
        return static_cast<T*>(Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace platform::pool

// Class-level new and delete through the pool; the aligned forms stay with the heap.
#define PLATFORM_POOLED_NEW                                                                       \
    static void* operator new(std::size_t size) {                                                 \
        return ::platform::pool::Allocate(size);                                                  \
    }                                                                                             \
    static void operator delete(void* block, std::size_t size) noexcept {                         \
        ::platform::pool::Release(block, size);                                                   \
    }                                                                                             \
    static void* operator new(std::size_t size, std::align_val_t align) {                         \
        return ::operator new(size, align);                                                       \
    }                                                                                             \
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept { \
        ::operator delete(block, size, align);                                                    \
    }
