#pragma once
// Keeps the running routines and resumes each when what it waits for has come.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;

struct RoutineTask {
    PLATFORM_POOLED_NEW
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost nested routine, the one that waits
    RoutineWait wait;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine until its first wait; an empty handle if it finished at once.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t count() const;

    // Frame step 4: resumes frame, time and condition waits that are due.
    void ResumeFrameWaits();
    // Inside each physics tick: resumes routines waiting for the tick.
    void ResumePhysicsWaits();
    void Clear();

  private:
    void Resume(RoutineTask& task);
    void Collect();
    static bool Due(const RoutineWait& wait);

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
    bool needsCollect_ = false;
};

}  // namespace platform
