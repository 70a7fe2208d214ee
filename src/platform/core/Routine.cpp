/*
 * Runs coroutines as tasks that are resumed when their wait falls due. Each task keeps its
 * outermost frame as root and the innermost active one as leaf: awaiting another routine moves the
 * leaf inward, and finishing moves it back out. A wait function describes the wait, suspending
 * stores it in the task, and one pass for frames and one for physics steps look for tasks to
 * resume. Ended tasks are first marked and are erased only when no resume is under way, so
 * routines can start and stop others in the middle of a pass.
 */
#include "platform/core/Routine.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

namespace platform {

// A nested routine hands control straight back to the one awaiting it. An outermost one only marks
// its task finished and returns to Resume, which destroys the frame.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.task) p.task->leaf = p.continuation;
        return p.continuation;
    }
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

// The inner routine takes over the task, so its own waits land in the same slot, and it starts
// running at once.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    handle_.promise().task = task;
    handle_.promise().continuation = parent;
    if (task) task->leaf = handle_;
    return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (task == nullptr) return;
    // The frame and step are stamped on suspending, but a timed wait's deadline was fixed when the
    // wait was built.
    task->wait = std::move(wait);
    task->wait.afterFrame = Time::frameCount;
    task->wait.afterStep = Time::physicsStepCount;
}

// The deadline is absolute: 0.5 asked for at time 10 is due at 10.5. Zero or less still waits for
// a later frame, because of the first test in Due.
WaitAwaiter WaitSeconds(float seconds) {
    WaitAwaiter w;
    w.wait.kind = WaitKind::ScaledSeconds;
    w.wait.until = Time::time + static_cast<double>(seconds);
    return w;
}

WaitAwaiter WaitRealSeconds(float seconds) {
    WaitAwaiter w;
    w.wait.kind = WaitKind::RealSeconds;
    w.wait.until = Time::unscaledTime + static_cast<double>(seconds);
    return w;
}

WaitAwaiter NextFrame() {
    WaitAwaiter w;
    w.wait.kind = WaitKind::NextFrame;
    return w;
}

WaitAwaiter NextPhysicsStep() {
    WaitAwaiter w;
    w.wait.kind = WaitKind::PhysicsStep;
    return w;
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    WaitAwaiter w;
    w.wait.kind = WaitKind::Condition;
    w.wait.condition = std::move(condition);
    return w;
}

WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

// ---- Scheduler -------------------------------------------------------------------------------

namespace {
// Sums of float frame times drift; a wait due within this margin counts as due.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// Takes over the frame and runs it to its first wait before returning. A routine that ends in that
// first run gives an empty handle.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->root = routine.Release();
    task->leaf = task->root;
    // Must be set before the first resume, since suspending and finishing both find the task
    // through the promise.
    task->root.promise().task = task.get();
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    Resume(ref);
    if (ref.finished || ref.stopped) return {};
    return {ref.id};
}

void RoutineScheduler::Resume(RoutineTask& task) {
    ++resumeDepth_;
    task.running = true;
    // Cleared before resuming, because the routine stores its next wait during resume(); clearing
    // afterwards would wipe it.
    task.wait.kind = WaitKind::None;
    task.wait.condition = nullptr;
    task.leaf.resume();
    task.running = false;
    --resumeDepth_;
    // A routine stopped while running goes on to its next suspension, and its frame is destroyed
    // here.
    if ((task.finished || task.stopped) && task.root) {
        task.root.destroy();
        task.root = {};
        task.leaf = {};
        needsCollect_ = true;
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& t : tasks_) {
        if (t->id != handle.id) continue;
        if (t->stopped || t->finished) return;
        t->stopped = true;
        needsCollect_ = true;
        // A running frame cannot be destroyed from within its own call, so that is left to Resume.
        if (!t->running && t->root) {
            // Destroying the frame runs the routine's destructors; they may start or stop routines.
            auto root = std::exchange(t->root, {});
            t->leaf = {};
            root.destroy();
        }
        // Those destructors may have grown tasks_, so neither t nor the loop may be used after
        // this point.
        return;
    }
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    // Indexing with the size read anew each time survives tasks_ growing during Stop.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.owner == owner && !t.stopped && !t.finished) Stop({t.id});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (const auto& t : tasks_) {
        if (t->id == handle.id) return !t->finished && !t->stopped;
    }
    return false;
}

std::size_t RoutineScheduler::count() const {
    std::size_t n = 0;
    for (const auto& t : tasks_)
        n += (!t->finished && !t->stopped) ? 1 : 0;
    return n;
}

bool RoutineScheduler::Due(const RoutineWait& wait) {
    // No wait ends in the frame it began: one stored in frame 100 is tested from frame 101 on.
    if (Time::frameCount <= wait.afterFrame) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            return Time::time + kTimeEpsilon >= wait.until;
        case WaitKind::RealSeconds:
            return Time::unscaledTime + kTimeEpsilon >= wait.until;
        case WaitKind::Condition:
            // An empty condition counts as met.
            return !wait.condition || wait.condition();
        case WaitKind::PhysicsStep:
        case WaitKind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrameWaits() {
    // The count is fixed up front, so tasks started during this pass are first looked at in the
    // next one.
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished || t.stopped || t.running || t.wait.kind == WaitKind::PhysicsStep) continue;
        if (t.owner != nullptr && t.owner->IsDestroyed()) continue;  // ends with the flush
        if (Due(t.wait)) Resume(t);
    }
    Collect();
}

void RoutineScheduler::ResumePhysicsWaits() {
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished || t.stopped || t.running || t.wait.kind != WaitKind::PhysicsStep) continue;
        if (t.owner != nullptr && t.owner->IsDestroyed()) continue;
        // Steps are compared instead of frames, so a routine can resume several times in one frame
        // when several steps run.
        if (Time::physicsStepCount > t.wait.afterStep) Resume(t);
    }
    Collect();
}

void RoutineScheduler::Collect() {
    // Erasing during a resume would shift the tasks under an outer loop; the flag stays set for a
    // later call.
    if (!needsCollect_ || resumeDepth_ > 0) return;
    needsCollect_ = false;
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) {
        // A task stopped while running keeps its root until Resume destroys it, so it must stay
        // listed until then.
        return (t->finished || t->stopped) && !t->root;
    });
}

void RoutineScheduler::Clear() {
    // Destroy from a local list: frame destructors may reach back into the scheduler.
    auto tasks = std::move(tasks_);
    tasks_.clear();
    for (auto& t : tasks) {
        // Marked before its frame goes, so the task already counts as ended while the destructors
        // run.
        t->stopped = true;
        if (t->root) std::exchange(t->root, {}).destroy();
    }
}

}  // namespace platform
