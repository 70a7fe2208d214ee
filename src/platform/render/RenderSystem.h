#pragma once
// The render system: draws every enabled renderer of its world once per frame (frame step 7),
// either into a window or into an off-screen surface that needs no display at all. Both share one
// path: clear to `background`, let each renderer append to one reused DrawList, sort the batches by
// (sorting order, submission order), map world space through the camera to pixels, and draw with
// SDL_RenderGeometry (alpha or additive blending, textured or not).
//
// The camera is the world's active CameraRig, or `fallbackCamera` when there is none.
// F11 toggles fullscreen in a window; fullscreen and vsync can also be set at any time (watched on SDL's
// event queue, so input handling is untouched).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextCache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
union SDL_Event;

namespace platform {

class World;
struct VectorIcon;

struct RenderOptions {
    enum class Mode { Window, Offscreen };
    Mode mode = Mode::Offscreen;
    int width = 1280;  // the window's first size, or the off-screen frame
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;
    bool resizable = true;
    std::string title = "齐天 Qitian";
    Color background = Color::Hex(0x15161A);
    std::size_t textCacheEntries = TextCache::kDefaultCapacity;
    // The window's icon, drawn from these shapes when the window opens (none: the desktop's default).
    std::shared_ptr<const VectorIcon> icon;
    // Logs when the first frame was drawn (or in a window shown), in seconds since the process
    // started: the game's own frame, not a picture painted off-screen along the way.
    bool logFirstFrame = false;
};

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class RenderSystem : public System {
  public:
    // A render system for `world`, or nullptr with `error` set: a window needs a display, and the
    // message says so ("no display ...: run with --headless"); the caller decides how to exit.
    static std::unique_ptr<RenderSystem> Create(World& world, const RenderOptions& options,
                                                std::string& error);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void OnRender() override {
        if (drawEachFrame) RenderFrame();
    }
    // Off: frames are drawn only when asked (RenderFrame), as a headless run that wants one
    // screenshot does; the software renderer's frames are too dear to draw unseen.
    bool drawEachFrame = true;
    // Draws (and in a window presents) one frame now.
    void RenderFrame();

    // Writes the last frame as a PNG. In a window the retained frame is drawn again to read it back.
    bool SaveScreenshot(const std::string& path);
    // A pixel of the last frame (zero outside the frame).
    Rgba8 ReadPixel(int x, int y);
    // Every pixel of the last frame, rows from the top; false when it cannot be read.
    bool ReadFrame(std::vector<Rgba8>& out);

    bool windowed() const { return window_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 frameSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const char* driverName() const;

    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    // Waiting for the display's refresh before each frame is shown (a window only: an off-screen
    // frame has no refresh to wait for, and stays off).
    void SetVSync(bool vsync);
    bool vsync() const { return vsync_; }

    Color background;
    Camera fallbackCamera;
    // The camera the last frame was seen through.
    const Camera& lastCamera() const { return lastCamera_; }
    TextCache& text() { return *text_; }
    // The last frame's triangles, as the renderers submitted them.
    const DrawList& drawList() const { return list_; }

    struct Stats {
        int batches = 0;
        int drawCalls = 0;
        int triangles = 0;
    };
    const Stats& lastStats() const { return stats_; }

  private:
    struct GpuTexture {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
    };

    RenderSystem(World& world, const RenderOptions& options);
    bool OpenWindow(std::string& error);
    bool OpenOffscreen(std::string& error);
    void SetWindowIcon();
    void UpdateFrameSize();
    void BuildFrame();
    void DrawFrame();
    SDL_Texture* Resolve(TextureId id);
    void SweepTextures();
    bool CaptureWindow();
    static int WatchEvents(void* self, SDL_Event* event);

    World& world_;
    RenderOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;   // the off-screen frame
    SDL_Surface* captured_ = nullptr;  // a window frame read back
    std::int64_t capturedFrame_ = -1;
    bool ownsVideo_ = false;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool toggleRequested_ = false;
    int width_ = 0;
    int height_ = 0;
    std::int64_t framesDrawn_ = 0;

    std::unique_ptr<TextCache> text_;
    DrawList list_;
    std::vector<std::uint32_t> order_;
    std::vector<SDL_Vertex> vertices_;
    std::unordered_map<TextureId, GpuTexture> textures_;
    std::uint64_t seenReleases_ = 0;
    Camera lastCamera_;
    Stats stats_;
};

}  // namespace platform
