#pragma once
// A few worker threads that make clips ahead of time, in the order they were asked for:
//
//   AudioClipWorkers::Shared().MakeAhead(clip);   // returns at once; clip.ready() some time later
//
// A clip made later (AudioClip::Later) that nobody hands to the workers is made only when its
// samples are first read, so a run that plays nothing aloud makes nothing. A clip asked for twice,
// or read on another thread while a worker makes it, is still made once.
//
// The workers touch nothing but their queue and the clips they make: the audio thread never
// waits on them. The shared workers stop with the program; clips still queued then are dropped.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioClipWorkers {
  public:
    // At most `threads` workers, started the first time there is work.
    explicit AudioClipWorkers(std::size_t threads);
    ~AudioClipWorkers();
    AudioClipWorkers(const AudioClipWorkers&) = delete;
    AudioClipWorkers& operator=(const AudioClipWorkers&) = delete;

    // Workers for the whole game: one fewer than the cores, at least one, at most eight.
    static AudioClipWorkers& Shared();

    // Queues the clip's samples to be made; nothing for a clip that is made or being made.
    void MakeAhead(const AudioClip& clip);
    // Waits until every clip asked for so far is made.
    void Wait();

  private:
    void Work();

    std::size_t maxThreads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<const AudioClipData>> queue_;
    std::vector<std::thread> threads_;
    std::size_t busy_ = 0;
    bool stopping_ = false;
};

}  // namespace platform
