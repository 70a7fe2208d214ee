#pragma once
// The render system: draws every enabled renderer of its world once per frame (frame step 7),
// either into a window or into an off-screen surface that needs no display at all. Both share one
// path: clear to `background`, let each renderer append to one reused DrawList, sort the batches by
// (sorting order, submission order), map world space through the camera to pixels, and draw with
// SDL_RenderGeometry (alpha or additive blending, textured or not). Batches that change no pixel
// (fully transparent) or lie under an opaque fill of the whole frame are left out, and consecutive
// batches of one texture and blending are one call. A frame exactly like the one shown (the same
// vertices, textures, pixels of those textures, background and size) is neither drawn nor
// presented; in a window with vsync the loop then waits out the display's refresh instead.
//
// The camera is the world's active CameraRig, or `fallbackCamera` when there is none.
// F11 and Alt+Enter toggle fullscreen in a window; fullscreen and vsync can also be set at any time (watched
// on SDL's event queue, so input handling is untouched).

#include <cstdint>
#include <memory>
#include <optional>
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
struct SDL_Rect;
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
    // Where the window's top-left corner goes on the desktop; unset (or off every display, as when
    // the display it was on is gone) it opens centred.
    std::optional<int> x;
    std::optional<int> y;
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
    // The window's size in the desktop's points: smaller than the frame on a high-density display,
    // where the frame is drawn at the pixels the display has. The frame size off-screen.
    Vec2 windowSize() const;

    // The window's place and size when it last stood as a plain window (not fullscreen, not
    // maximised), to be opened there again next time; false off-screen.
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
    };
    bool windowedPlacement(Placement& out) const;
    // Whether the key event is one of the fullscreen toggles (F11, Alt+Enter).
    static bool IsFullscreenToggle(const SDL_Event& event);
    const char* driverName() const;

    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    // Hides the window (while another window stands in for it) or shows it again.
    void SetWindowShown(bool shown);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    // Waiting for the display's refresh before each frame is shown (a window only: an off-screen
    // frame has no refresh to wait for, and stays off).
    void SetVSync(bool vsync);
    bool vsync() const { return vsync_; }

    // Untextured shapes drawn with the glyph atlas's white block, so that they share draw calls with
    // text (on in a window).
    bool shapesJoinText = false;

    Color background;
    Camera fallbackCamera;
    // The camera the last frame was seen through.
    const Camera& lastCamera() const { return lastCamera_; }
    TextCache& text() { return *text_; }
    // The last frame's triangles, as the renderers submitted them.
    const DrawList& drawList() const { return list_; }

    struct Stats {
        int batches = 0;  // drawn (invisible and covered ones left out)
        int drawCalls = 0;
        int triangles = 0;
    };
    // The last frame's figures (a frame found unchanged keeps those of the one it repeats).
    const Stats& lastStats() const { return stats_; }
    // Frames that were the same as the one before: nothing was drawn or presented for them.
    std::int64_t framesRepeated() const { return framesRepeated_; }
    std::int64_t framesDrawn() const { return framesDrawn_; }
    // Window frames of those drawn that differed from the shown one in a small part only, and were
    // drawn again in that part alone.
    std::int64_t framesPartlyDrawn() const { return framesPartlyDrawn_; }
    // Draws the next frame even when it is unchanged (the window was exposed, its pixels are gone).
    void RequestRedraw() { redrawRequested_ = true; }

  private:
    struct GpuTexture {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
    };
    // One SDL_RenderGeometry call of the prepared frame.
    struct DrawCall {
        TextureId texture = 0;
        std::uint32_t version = 0;  // of the texture's pixels when prepared
        BlendMode blend = BlendMode::Alpha;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        bool operator==(const DrawCall&) const = default;
    };

    RenderSystem(World& world, const RenderOptions& options);
    bool OpenWindow(std::string& error);
    bool OpenOffscreen(std::string& error);
    void SetWindowIcon();
    void NotePlacement();
    void UpdateFrameSize();
    void BuildFrame();
    void PrepareFrame();
    bool SameAsShown() const;
    // The part of the window where this frame differs from the shown one, when only its vertices
    // differ and that part is small.
    bool SmallChange(SDL_Rect& changed) const;
    // Draws `changed` again on the canvas and the canvas into the window; false when the renderer
    // has no render targets.
    bool DrawOnCanvas(const SDL_Rect& changed);
    void DrawFrame(const std::vector<DrawCall>& calls, const std::vector<SDL_Vertex>& vertices,
                   const SDL_Rect* clip = nullptr);
    void PaceRepeatedFrame();
    void UpdateRefreshPeriod();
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
    Placement placement_;
    bool placementKnown_ = false;
    int width_ = 0;
    int height_ = 0;
    std::int64_t framesDrawn_ = 0;

    std::unique_ptr<TextCache> text_;
    DrawList list_;
    std::vector<std::uint32_t> order_;
    std::vector<SDL_Vertex> vertices_;  // the prepared frame, in draw order
    std::vector<DrawCall> calls_;
    std::vector<SDL_Vertex> shownVertices_;  // the frame on screen, to tell an unchanged one
    std::vector<DrawCall> shownCalls_;
    Color shownBackground_;
    int shownWidth_ = -1;
    int shownHeight_ = -1;
    bool redrawRequested_ = true;
    SDL_Texture* canvas_ = nullptr;  // a window's shown frame, kept to redraw a small part of it
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    bool canvasHoldsShown_ = false;
    std::int64_t framesPartlyDrawn_ = 0;
    std::int64_t framesRepeated_ = 0;
    double refreshPeriod_ = 1.0 / 60.0;  // seconds between the display's refreshes
    std::int64_t paceAt_ = 0;            // nanoseconds (steady clock): when a repeated frame ends
    std::unordered_map<TextureId, GpuTexture> textures_;
    std::uint64_t seenReleases_ = 0;
    Camera lastCamera_;
    Stats stats_;
};

}  // namespace platform
