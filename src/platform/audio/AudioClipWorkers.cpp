#include "platform/audio/AudioClipWorkers.h"

#include "platform/core/FreedMemory.h"

#include <algorithm>

namespace platform {

AudioClipWorkers::AudioClipWorkers(std::size_t threads) : maxThreads_(std::max<std::size_t>(1, threads)) {}

AudioClipWorkers::~AudioClipWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

AudioClipWorkers& AudioClipWorkers::Shared() {
    const unsigned cores = std::thread::hardware_concurrency();
    static AudioClipWorkers workers(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 8u));
    return workers;
}

void AudioClipWorkers::MakeAhead(const AudioClip& clip) {
    const std::shared_ptr<const AudioClipData>& data = clip.shared();
    if (!data || data->state.load(std::memory_order_acquire) != AudioClipData::kPending) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        queue_.push_back(data);
        // One more worker while there is more waiting work than workers to take it.
        if (threads_.size() < maxThreads_ && queue_.size() + busy_ > threads_.size())
            threads_.emplace_back([this] { Work(); });
    }
    wake_.notify_one();
}

void AudioClipWorkers::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void AudioClipWorkers::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::shared_ptr<const AudioClipData> clip = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        // Made outside the lock: the recipe takes milliseconds, and the queue stays open meanwhile.
        // A clip read on another thread in the meantime is made there; this does nothing then.
        clip->TryMakeSamples();
        clip.reset();  // a clip dropped by everyone else is freed here, not under the lock
        lock.lock();
        --busy_;
        if (queue_.empty() && busy_ == 0) {
            idle_.notify_all();
            // The recipes' working buffers were freed on this thread: give them back now that the
            // burst is over, rather than keep them for sounds that are all made.
            lock.unlock();
            ReturnFreedMemory();
            lock.lock();
        }
    }
}

}  // namespace platform
