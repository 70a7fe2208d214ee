#pragma once
// Timed routines: C++20 coroutines resumed by the frame loop.
//
//   Routine Spawner::SpawnLoop() {
//       for (;;) { SpawnBatch(); co_await WaitSeconds(interval); }
//   }
//   handle = StartRoutine(SpawnLoop());   StopRoutine(handle);
//
// A routine runs synchronously until its first wait. Every wait resumes on a later frame (or a later
// physics tick for NextPhysicsStep), never inside the pass that suspended it. `co_await OtherRoutine()`
// runs a nested routine to its end. A routine belongs to the component that started it and ends when
// that component is destroyed or its object becomes inactive.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/BlockPool.h"

namespace platform {

struct RoutineTask;

enum class WaitKind : std::uint8_t { None, NextFrame, PhysicsStep, ScaledSeconds, RealSeconds, Condition };

class [[nodiscard]] Routine {
  public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Routine frames come and go all battle long: they live in the pool.
        static void* operator new(std::size_t size) { return pool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { pool::Release(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another runs it as a nested step of the same task.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a task is waiting for; written by the awaitables, read by the scheduler.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;           // scaled or real clock value to reach
    std::int64_t afterFrame = 0;  // resume only on a frame after this one
    std::int64_t afterStep = 0;   // resume only on a physics tick after this one
    std::function<bool()> condition;
};

// The awaitables. Each stores its wait in the task of the awaiting routine.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Scaled game seconds (stretched by the time scale, stopped at 0).
WaitAwaiter WaitSeconds(float seconds);
// Real seconds: unscaled frame time, unaffected by the time scale.
WaitAwaiter WaitRealSeconds(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter NextPhysicsStep();
// Resumes on the first frame (after this one) where the condition holds.
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);

// Identifies a started routine; empty when nothing runs.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace platform
