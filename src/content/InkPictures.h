#pragma once
// The battle's ink pictures (the countdown's 3, 2, 1 and 战, the victory's 得 and 胜, the defeat's
// 败, and for a game read in English the words FIGHT, VICTORY and DEFEAT in the same brush),
// painted once per process on worker threads and kept for every later battle. The language's own
// pictures are painted first.
//
// Painting a 512 x 512 picture takes tens of milliseconds, and a battle needs seven of them: done
// on the main thread at every battle load it held up the first frame of each battle. Now the first
// battle scene that wants them starts them all (in the order they are shown), the frame loop goes
// on, and each picture is put in place once its pixels are there. Only the glyphs are drawn on the
// main thread (the font library is not to be shared between threads) and only the textures are
// made there (the texture registry and the render systems live on the main thread); the painting
// itself is the workers'.
//
// A picture shown before it is painted draws nothing rather than something half made: its slot
// waits a little for a painting that is nearly done in a window (never long enough to hitch the
// frame) and, off-screen, where frames are drawn only for screenshots, until it is done. A run
// without a renderer never starts them at all.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
struct Sprite;
class World;
}  // namespace platform

namespace content {

enum class InkPicture { Three, Two, One, Fight, De, Sheng, Bai, FightWord, VictoryWord, DefeatWord };
inline constexpr int kInkPictureCount = 10;

class InkPictures {
  public:
    static constexpr int kSize = 512;  // pixels, square

    static InkPictures& Shared();
    ~InkPictures();
    InkPictures(const InkPictures&) = delete;
    InkPictures& operator=(const InkPictures&) = delete;

    // Starts painting every picture that is neither painted nor being painted. Main thread.
    void Start();
    // The finished picture, or nullptr while it is not painted yet. Puts every painting finished
    // since the last call in place first; with `wait`, waits that long for `which` if it is being
    // painted (and until it is done for a negative wait). Main thread.
    std::shared_ptr<platform::Sprite> Take(InkPicture which,
                                           std::chrono::microseconds wait = std::chrono::microseconds(0));

    // Paintings this process has begun and finished (each picture at most once).
    int startedCount() const { return started_.load(); }
    int paintedCount() const { return painted_.load(); }

  private:
    InkPictures();

    struct Job {
        // The glyph's coverage (0..255) centred in the square, drawn on the main thread.
        std::vector<std::uint8_t> cover;
        std::vector<std::uint32_t> pixels;  // the workers' result, ARGB
        bool done = false;                  // guarded by mutex_
    };

    void Work();
    void Install();

    std::array<Job, kInkPictureCount> jobs_;
    std::array<std::shared_ptr<platform::Sprite>, kInkPictureCount> sprites_;
    std::array<bool, kInkPictureCount> queued_{};
    std::array<int, kInkPictureCount> order_{};  // the jobs in the order the workers take them
    std::vector<std::thread> workers_;
    std::atomic<int> next_{0};  // the next job a worker takes
    std::atomic<int> started_{0};
    std::atomic<int> painted_{0};
    std::atomic<int> uninstalled_{0};  // painted but not yet made textures
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable finished_;
};

// On a picture's image: keeps it blank (no sprite, clear colour) until its painting is there, then
// gives it the picture and goes quiet. While the image is shown and the painting is not finished,
// it waits a few milliseconds for it in a window and until it is done off-screen.
class InkPictureSlot : public platform::Component {
  public:
    static constexpr std::chrono::microseconds kShownWaitInWindow{8000};

    InkPicture picture = InkPicture::Three;
    platform::Ref<platform::Image> image;

  protected:
    void OnLateFrame() override;
};

// Whether the world draws at all (it has a renderer): a run without one never paints.
bool WorldDrawsInkPictures(const platform::World& world);

// Puts the picture on `image` if it is painted; else starts the paintings and adds a slot that
// puts it there once it is. Without a renderer the image stays blank and nothing is painted.
void ShowInkPictureWhenPainted(platform::Image& image, InkPicture picture);

}  // namespace content
