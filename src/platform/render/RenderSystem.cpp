#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/ProcessClock.h"
#include "platform/core/World.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/VectorIcon.h"

namespace platform {

namespace {

constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::int64_t NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whether a batch's triangles exactly tile an axis-aligned rectangle holding the whole frame, in
// one opaque colour: everything drawn before it is hidden.
bool CoversFrame(const SDL_Vertex* v, std::uint32_t count, float width, float height) {
    if (count == 0 || count > 12) return false;
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (v[i].color.a != 255) return false;
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    if (minX > 0.0f || minY > 0.0f || maxX < width || maxY < height) return false;
    // Every corner on the rectangle's corners and the triangles' areas adding up to it: no gaps.
    float area = 0.0f;
    for (std::uint32_t i = 0; i + 2 < count; i += 3) {
        for (std::uint32_t k = i; k < i + 3; ++k) {
            const bool onX = v[k].position.x == minX || v[k].position.x == maxX;
            const bool onY = v[k].position.y == minY || v[k].position.y == maxY;
            if (!onX || !onY) return false;
        }
        const SDL_FPoint a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    const float full = (maxX - minX) * (maxY - minY);
    return std::fabs(area - full) <= full * 1e-4f;
}

SDL_BlendMode ToSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// SDL tries each of its video drivers in turn. Its Wayland driver, tried where no Wayland session
// exists, lets libwayland print an error of its own on the terminal before the game can say that
// there is no display. Without XDG_RUNTIME_DIR (and without an absolute WAYLAND_DISPLAY) libwayland
// has no socket to look for, so that driver can be left out. Answers the drivers to try in SDL's
// own order, or nothing when SDL's own choice is the right one.
std::string VideoDriversWithoutUnreachableWayland() {
    const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR");
    const char* waylandDisplay = SDL_getenv("WAYLAND_DISPLAY");
    const bool waylandReachable = (runtimeDir != nullptr && *runtimeDir != '\0') ||
                                  (waylandDisplay != nullptr && waylandDisplay[0] == '/');
    if (waylandReachable) return {};
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (name == nullptr || SDL_strcasecmp(name, "wayland") == 0) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    return drivers;
}

// Whether a window of `w` x `h` at (x, y) would show a good part of itself on some display: a
// stored place on a display that is gone (a laptop taken off its second screen) is not one.
bool OnSomeDisplay(int x, int y, int w, int h) {
    constexpr int kVisible = 64;  // enough of the title bar to take hold of
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        const int left = std::max(x, bounds.x), right = std::min(x + w, bounds.x + bounds.w);
        const int top = std::max(y, bounds.y), bottom = std::min(y + h, bounds.y + bounds.h);
        if (right - left >= kVisible && bottom - top >= kVisible) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<RenderSystem> RenderSystem::Create(World& world, const RenderOptions& options,
                                                   std::string& error) {
    std::unique_ptr<RenderSystem> system(new RenderSystem(world, options));
    const bool opened = options.mode == RenderOptions::Mode::Window ? system->OpenWindow(error)
                                                                    : system->OpenOffscreen(error);
    if (!opened) return nullptr;
    system->text_ = std::make_unique<TextCache>(options.textCacheEntries);
    // On the GPU a white texel costs nothing; the software renderer fills untextured triangles faster.
    system->shapesJoinText = system->windowed();
    Log::Info("render: {} {}x{} ({})", system->windowed() ? "window" : "off-screen", system->width_,
              system->height_, system->driverName());
    return system;
}

RenderSystem::RenderSystem(World& world, const RenderOptions& options)
    : background(options.background), world_(world), options_(options) {}

RenderSystem::~RenderSystem() {
    if (window_ != nullptr)
        Log::Info("render: {} frames drawn ({} of them in a small part only), {} unchanged and not drawn",
                  framesDrawn_, framesPartlyDrawn_, framesRepeated_);
    if (window_ != nullptr) SDL_DelEventWatch(&RenderSystem::WatchEvents, this);
    for (auto& [id, gpu] : textures_)
        SDL_DestroyTexture(gpu.texture);
    textures_.clear();
    text_.reset();
    if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
    if (captured_ != nullptr) SDL_FreeSurface(captured_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool RenderSystem::OpenOffscreen(std::string& error) {
    const int w = std::max(options_.width, 1), h = std::max(options_.height, 1);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFrameFormat);
    if (surface_ == nullptr) {
        error = fmt::format("cannot make a {}x{} off-screen frame: {}", w, h, SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        error = fmt::format("cannot draw off-screen: {}", SDL_GetError());
        return false;
    }
    width_ = w;
    height_ = h;
    return true;
}

bool RenderSystem::OpenWindow(std::string& error) {
    const char* requestedHint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string requested = requestedHint != nullptr ? requestedHint : "";
    const std::string drivers = requested.empty() ? VideoDriversWithoutUnreachableWayland() : "";
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (!drivers.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) {
        error = fmt::format("no display available ({}): run with --headless", SDL_GetError());
        return false;
    }
    ownsVideo_ = true;
    // Without a display SDL falls back to drivers that show nothing. Only take those when asked for
    // by name (SDL_VIDEODRIVER=dummy in tests); otherwise a window nobody can see is an error.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        if (requested.find(driver) == std::string::npos) {
            error = fmt::format(
                "no display available (SDL found only its \"{}\" video driver): run with --headless", driver);
            return false;
        }
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int w = std::max(options_.width, 1), h = std::max(options_.height, 1);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (options_.x && options_.y) {
        if (OnSomeDisplay(*options_.x, *options_.y, w, h)) {
            x = *options_.x;
            y = *options_.y;
        } else {
            Log::Info("render: the window's last place ({}, {}) is on no display now; it opens centred",
                      *options_.x, *options_.y);
        }
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), x, y, w, h, flags);
    if (window_ == nullptr) {
        error = fmt::format("no display available, cannot open a window ({}): run with --headless",
                            SDL_GetError());
        return false;
    }
    fullscreen_ = options_.fullscreen;
    if (fullscreen_) {
        // The plain window it comes back to is the one asked for.
        placement_ = {x == SDL_WINDOWPOS_CENTERED ? 0 : x, y == SDL_WINDOWPOS_CENTERED ? 0 : y, w, h};
        placementKnown_ = x != SDL_WINDOWPOS_CENTERED;
    } else {
        NotePlacement();
    }

    const Uint32 vsync = options_.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (renderer_ == nullptr) {
        Log::Warning("render: no accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        error = fmt::format("cannot draw into the window ({}): run with --headless", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_AddEventWatch(&RenderSystem::WatchEvents, this);
    UpdateFrameSize();
    UpdateRefreshPeriod();
    return true;
}

void RenderSystem::SetWindowIcon() {
    if (!options_.icon) return;
    // 64 px: what window managers and task bars scale from; the desktop entry's icons serve the rest.
    constexpr int kWindowIconSize = 64;
    std::string error;
    std::vector<Rgba8> pixels = RasterizeIcon(*options_.icon, kWindowIconSize, error);
    if (pixels.empty()) {
        Log::Warning("render: no window icon: {}", error);
        return;
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWindowIconSize, kWindowIconSize,
                                                           32, kWindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) {
        Log::Warning("render: no window icon: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
}

void RenderSystem::NotePlacement() {
    if (window_ == nullptr || fullscreen_) return;
    if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN |
                                        SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0)
        return;
    SDL_GetWindowPosition(window_, &placement_.x, &placement_.y);
    SDL_GetWindowSize(window_, &placement_.width, &placement_.height);
    placementKnown_ = true;
}

bool RenderSystem::windowedPlacement(Placement& out) const {
    if (window_ == nullptr || !placementKnown_) return false;
    out = placement_;
    return true;
}

Vec2 RenderSystem::windowSize() const {
    if (window_ == nullptr) return frameSize();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return frameSize();
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool RenderSystem::IsFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    const SDL_Scancode key = event.key.keysym.scancode;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    return key == SDL_SCANCODE_F11 || (alt && (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER));
}

int RenderSystem::WatchEvents(void* self, SDL_Event* event) {
    auto* system = static_cast<RenderSystem*>(self);
    if (IsFullscreenToggle(*event)) system->toggleRequested_ = true;
    // Render targets lost with the device: the canvas no longer holds the shown frame.
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
        system->redrawRequested_ = true;
    if (event->type == SDL_WINDOWEVENT) {
        switch (event->window.event) {
            // The window's pixels may be gone or stale: the next frame is drawn whatever it holds.
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                system->redrawRequested_ = true;
                break;
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESTORED:
                system->redrawRequested_ = true;
                system->NotePlacement();
                break;
            case SDL_WINDOWEVENT_MOVED:  // perhaps onto another display, with another refresh
                system->redrawRequested_ = true;
                system->UpdateRefreshPeriod();
                system->NotePlacement();
                break;
            default:
                break;
        }
    }
    return 0;
}

void RenderSystem::UpdateRefreshPeriod() {
    if (window_ == nullptr) return;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    const bool known =
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    refreshPeriod_ = 1.0 / (known ? mode.refresh_rate : 60);
}

const char* RenderSystem::driverName() const {
    SDL_RendererInfo info;
    if (renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
    return "none";
}

void RenderSystem::SetFullscreen(bool fullscreen) {
    if (window_ == nullptr || fullscreen == fullscreen_) return;
    if (fullscreen) NotePlacement();  // the plain window to come back to
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("render: cannot {} fullscreen: {}", fullscreen ? "enter" : "leave", SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
}

void RenderSystem::SetWindowShown(bool shown) {
    if (window_ == nullptr) return;
    if (shown) {
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
    } else {
        SDL_HideWindow(window_);
    }
}

void RenderSystem::SetVSync(bool vsync) {
    if (window_ == nullptr || renderer_ == nullptr || vsync == vsync_) return;
    if (SDL_RenderSetVSync(renderer_, vsync ? 1 : 0) != 0) {
        Log::Warning("render: cannot turn vsync {}: {}", vsync ? "on" : "off", SDL_GetError());
        return;
    }
    vsync_ = vsync;
}

void RenderSystem::UpdateFrameSize() {
    if (window_ == nullptr) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) {
        width_ = w;
        height_ = h;
    }
}

void RenderSystem::RenderFrame() {
    if (toggleRequested_) {
        toggleRequested_ = false;
        ToggleFullscreen();
    }
    UpdateFrameSize();
    BuildFrame();
    PrepareFrame();
    // A frame like the one shown is neither drawn nor presented (a paused battle, an idle menu);
    // the shown frame stays in the window, or in the off-screen surface.
    if (!redrawRequested_ && SameAsShown()) {
        ++framesRepeated_;
        PaceRepeatedFrame();
        return;
    }
    // A window frame that differs from the shown one in a small part only (the clock of a paused
    // battle, a button's highlight) is redrawn in that part, on the canvas that holds the shown one.
    SDL_Rect changed{};
    const bool small = window_ != nullptr && !redrawRequested_ && SmallChange(changed);
    redrawRequested_ = false;
    if (!small || !DrawOnCanvas(changed)) {
        canvasHoldsShown_ = false;
        DrawFrame(calls_, vertices_);
    }
    if (window_ != nullptr) {
        SDL_RenderPresent(renderer_);
        paceAt_ = NowNanoseconds();
    }
    std::swap(vertices_, shownVertices_);
    std::swap(calls_, shownCalls_);
    shownBackground_ = background;
    shownWidth_ = width_;
    shownHeight_ = height_;
    // Every frame starts from the background colour, never black: in a window this is the first
    // frame a player sees. The start-up benchmarks read this line.
    if (framesDrawn_ == 0 && options_.logFirstFrame)
        Log::Info("render: first frame {} {:.3f} s after the process started",
                  window_ != nullptr ? "shown" : "drawn", SecondsSinceProcessStart());
    // The icon is drawn from its shapes, which takes a while: the first frame does not wait for it.
    if (framesDrawn_ == 0 && window_ != nullptr) SetWindowIcon();
    ++framesDrawn_;
}

void RenderSystem::PaceRepeatedFrame() {
    // A present with vsync waits for the display; a skipped one does not, so the frame waits here
    // as long as the display's refresh would have held it. Without vsync the loop's own frame rate
    // paces it.
    if (window_ == nullptr || !vsync_) return;
    const auto period = static_cast<std::int64_t>(refreshPeriod_ * 1e9);
    const std::int64_t now = NowNanoseconds();
    paceAt_ += period;
    if (paceAt_ < now - period) paceAt_ = now;  // long behind (a slow frame): start from now
    if (paceAt_ > now) std::this_thread::sleep_for(std::chrono::nanoseconds(paceAt_ - now));
}

void RenderSystem::BuildFrame() {
    const float aspect = height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f;
    if (CameraRig* rig = CameraRig::Active(world_)) {
        rig->aspect = aspect;
        lastCamera_ = rig->ViewFor(aspect);
    } else {
        lastCamera_ = fallbackCamera;
    }

    text_->BeginFrame();
    list_.Clear();
    DrawContext ctx{list_, frameSize(), lastCamera_, text_.get()};
    for (Renderer* r : Renderer::Enabled()) {
        if (&r->world() != &world_ || !r->IsActiveAndEnabled()) continue;
        r->Submit(ctx);
    }

    const auto& batches = list_.batches();
    order_.resize(batches.size());
    for (std::uint32_t i = 0; i < order_.size(); ++i)
        order_[i] = i;
    std::sort(order_.begin(), order_.end(), [&batches](std::uint32_t a, std::uint32_t b) {
        const DrawBatch& x = batches[a];
        const DrawBatch& y = batches[b];
        return x.sortingOrder != y.sortingOrder ? x.sortingOrder < y.sortingOrder : x.sequence < y.sequence;
    });
}

void RenderSystem::PrepareFrame() {
    stats_ = {};
    vertices_.clear();
    calls_.clear();
    if (width_ <= 0 || height_ <= 0) return;

    const float ppu = lastCamera_.PixelsPerUnit(static_cast<float>(height_));
    const float cx = static_cast<float>(width_) * 0.5f, cy = static_cast<float>(height_) * 0.5f;
    const Vec2 eye = lastCamera_.position;
    const auto& batches = list_.batches();
    const auto& source = list_.vertices();
    const float frameW = static_cast<float>(width_), frameH = static_cast<float>(height_);
    // Shapes sample the white block of the glyph atlas: a button's disc and its label are then
    // one draw call instead of two.
    const TextureId white = shapesJoinText && text_ ? text_->atlas().whiteTexture() : 0;
    const Vec2 whiteUv = white != 0 ? text_->atlas().whiteUv() : Vec2{};

    for (std::uint32_t index : order_) {
        const DrawBatch& b = batches[index];
        if (b.vertexCount == 0) continue;
        const auto start = static_cast<std::uint32_t>(vertices_.size());
        bool visible = false;
        for (std::uint32_t v = b.firstVertex; v < b.firstVertex + b.vertexCount; ++v) {
            const Vertex& in = source[v];
            SDL_Vertex out;
            if (b.space == DrawSpace::World) {
                out.position = {cx + (in.position.x - eye.x) * ppu, cy - (in.position.y - eye.y) * ppu};
            } else {
                out.position = {in.position.x, in.position.y};
            }
            out.color = {ToByte(in.color.r), ToByte(in.color.g), ToByte(in.color.b), ToByte(in.color.a)};
            out.tex_coord = b.texture == 0 && white != 0 ? SDL_FPoint{whiteUv.x, whiteUv.y}
                                                         : SDL_FPoint{in.uv.x, in.uv.y};
            visible = visible || out.color.a != 0;
            vertices_.push_back(out);
        }
        // Fully transparent (a faded-out layer, a hidden panel): blending it changes no pixel.
        if (!visible) {
            vertices_.resize(start);
            continue;
        }
        std::uint32_t version = 0;
        const TextureId textureId = b.texture != 0 ? b.texture : white;
        if (textureId != 0) {
            const Texture* texture = TextureRegistry::Find(textureId);
            if (texture == nullptr) {  // the texture is gone
                vertices_.resize(start);
                continue;
            }
            version = texture->version();
        }
        if (b.texture == 0 && b.blend == BlendMode::Alpha &&
            CoversFrame(&vertices_[start], b.vertexCount, frameW, frameH)) {
            // An opaque fill over the whole frame hides all that came before it.
            std::memmove(vertices_.data(), vertices_.data() + start, b.vertexCount * sizeof(SDL_Vertex));
            vertices_.resize(b.vertexCount);
            calls_.clear();
            stats_ = {};
            ++stats_.batches;
            calls_.push_back({textureId, version, b.blend, 0, b.vertexCount});
            continue;
        }
        ++stats_.batches;
        // A run of batches with the same texture and blending is one draw call.
        if (!calls_.empty() && calls_.back().texture == textureId && calls_.back().blend == b.blend) {
            calls_.back().vertexCount += b.vertexCount;
        } else {
            calls_.push_back({textureId, version, b.blend, start, b.vertexCount});
        }
    }
    stats_.drawCalls = static_cast<int>(calls_.size());
    stats_.triangles = static_cast<int>(vertices_.size() / 3);
}

bool RenderSystem::SameAsShown() const {
    const auto same = [](Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    return width_ == shownWidth_ && height_ == shownHeight_ && same(background, shownBackground_) &&
           calls_ == shownCalls_ && vertices_.size() == shownVertices_.size() &&
           (vertices_.empty() ||
            std::memcmp(vertices_.data(), shownVertices_.data(), vertices_.size() * sizeof(SDL_Vertex)) == 0);
}

bool RenderSystem::SmallChange(SDL_Rect& changed) const {
    // Only the vertices may differ: a new size, background, texture or call means a whole frame.
    const auto same = [](Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    if (width_ != shownWidth_ || height_ != shownHeight_ || !same(background, shownBackground_) ||
        !(calls_ == shownCalls_) || vertices_.size() != shownVertices_.size() || width_ <= 0 || height_ <= 0)
        return false;
    float left = static_cast<float>(width_), top = static_cast<float>(height_), right = 0.0f, bottom = 0.0f;
    bool any = false;
    for (std::size_t i = 0; i + 2 < vertices_.size(); i += 3) {
        if (std::memcmp(&vertices_[i], &shownVertices_[i], 3 * sizeof(SDL_Vertex)) == 0) continue;
        any = true;
        // Where the triangle is now and where it was: both places are drawn again.
        for (std::size_t k = i; k < i + 3; ++k) {
            for (const SDL_FPoint& p : {vertices_[k].position, shownVertices_[k].position}) {
                left = std::min(left, p.x);
                top = std::min(top, p.y);
                right = std::max(right, p.x);
                bottom = std::max(bottom, p.y);
            }
        }
    }
    if (!any) return false;
    // A pixel or two around it for the edges that linear filtering softens.
    const int x0 = std::clamp(static_cast<int>(std::floor(left)) - 2, 0, width_);
    const int y0 = std::clamp(static_cast<int>(std::floor(top)) - 2, 0, height_);
    const int x1 = std::clamp(static_cast<int>(std::ceil(right)) + 2, 0, width_);
    const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)) + 2, 0, height_);
    changed = {x0, y0, x1 - x0, y1 - y0};
    // Beyond a quarter of the frame a clipped redraw saves little: the whole frame is drawn.
    const std::int64_t area = static_cast<std::int64_t>(changed.w) * changed.h;
    return changed.w > 0 && changed.h > 0 && area * 4 <= static_cast<std::int64_t>(width_) * height_;
}

bool RenderSystem::DrawOnCanvas(const SDL_Rect& changed) {
    if (canvas_ != nullptr && (canvasWidth_ != width_ || canvasHeight_ != height_)) {
        SDL_DestroyTexture(canvas_);
        canvas_ = nullptr;
    }
    if (canvas_ == nullptr) {
        canvas_ = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (canvas_ == nullptr) return false;  // no render targets here: whole frames it is
        SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        canvasWidth_ = width_;
        canvasHeight_ = height_;
        canvasHoldsShown_ = false;
    }
    if (SDL_SetRenderTarget(renderer_, canvas_) != 0) return false;
    // The first small change after whole frames draws the whole frame once, onto the canvas.
    if (canvasHoldsShown_) ++framesPartlyDrawn_;
    DrawFrame(calls_, vertices_, canvasHoldsShown_ ? &changed : nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    canvasHoldsShown_ = true;
    SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    return true;
}

void RenderSystem::DrawFrame(const std::vector<DrawCall>& calls, const std::vector<SDL_Vertex>& vertices,
                             const SDL_Rect* clip) {
    SweepTextures();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b),
                           ToByte(background.a));
    if (clip != nullptr) {
        // A clear ignores the clip rectangle: only the changed part is filled, then drawn over.
        SDL_RenderSetClipRect(renderer_, clip);
        SDL_RenderFillRect(renderer_, clip);
    } else {
        SDL_RenderClear(renderer_);
    }
    if (width_ <= 0 || height_ <= 0) return;

    for (const DrawCall& call : calls) {
        SDL_Texture* texture = call.texture != 0 ? Resolve(call.texture) : nullptr;
        if (call.texture != 0 && texture == nullptr) continue;
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, ToSdl(call.blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, ToSdl(call.blend));
        }
        SDL_RenderGeometry(renderer_, texture, vertices.data() + call.firstVertex,
                           static_cast<int>(call.vertexCount), nullptr, 0);
    }
    if (clip != nullptr) SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
}

SDL_Texture* RenderSystem::Resolve(TextureId id) {
    Texture* source = TextureRegistry::Find(id);
    auto it = textures_.find(id);
    if (source == nullptr) {
        if (it != textures_.end()) {
            SDL_DestroyTexture(it->second.texture);
            textures_.erase(it);
        }
        return nullptr;
    }
    if (it == textures_.end()) {
        SDL_Texture* texture = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_STATIC,
                                                 source->width(), source->height());
        if (texture == nullptr) {
            Log::Warning("render: cannot make a {}x{} texture: {}", source->width(), source->height(),
                         SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        it = textures_.emplace(id, GpuTexture{texture, 0}).first;
    }
    if (it->second.version != source->version()) {
        SDL_UpdateTexture(it->second.texture, nullptr, source->pixels(),
                          source->width() * static_cast<int>(sizeof(std::uint32_t)));
        it->second.version = source->version();
    }
    return it->second.texture;
}

void RenderSystem::SweepTextures() {
    const std::uint64_t releases = TextureRegistry::releaseCount();
    if (releases == seenReleases_) return;
    seenReleases_ = releases;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (TextureRegistry::Find(it->first) == nullptr) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

bool RenderSystem::CaptureWindow() {
    if (capturedFrame_ == framesDrawn_ && captured_ != nullptr) return true;
    if (captured_ == nullptr || captured_->w != width_ || captured_->h != height_) {
        if (captured_ != nullptr) SDL_FreeSurface(captured_);
        captured_ =
            SDL_CreateRGBSurfaceWithFormat(0, std::max(width_, 1), std::max(height_, 1), 32, kFrameFormat);
        if (captured_ == nullptr) return false;
    }
    // The back buffer is undefined after a present: draw the retained frame again, read it, and
    // leave it unpresented (the next frame clears it).
    DrawFrame(shownCalls_, shownVertices_);
    if (SDL_RenderReadPixels(renderer_, nullptr, kFrameFormat, captured_->pixels, captured_->pitch) != 0) {
        Log::Warning("render: cannot read the window back: {}", SDL_GetError());
        return false;
    }
    capturedFrame_ = framesDrawn_;
    return true;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    SDL_Surface* frame = surface_;
    if (window_ != nullptr) {
        if (!CaptureWindow()) return false;
        frame = captured_;
    }
    if (IMG_SavePNG(frame, path.c_str()) != 0) {
        Log::Warning("render: cannot write the screenshot \"{}\": {}", path, IMG_GetError());
        return false;
    }
    Log::Info("render: screenshot written to {}", path);
    return true;
}

Rgba8 RenderSystem::ReadPixel(int x, int y) {
    SDL_Surface* frame = surface_;
    if (window_ != nullptr) {
        if (!CaptureWindow()) return {};
        frame = captured_;
    }
    if (frame == nullptr || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return {};
    SDL_LockSurface(frame);
    const auto* row =
        static_cast<const std::uint8_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch;
    const std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
    SDL_UnlockSurface(frame);
    Rgba8 out;
    SDL_GetRGBA(value, frame->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

bool RenderSystem::ReadFrame(std::vector<Rgba8>& out) {
    SDL_Surface* frame = surface_;
    if (window_ != nullptr) {
        if (!CaptureWindow()) return false;
        frame = captured_;
    }
    if (frame == nullptr) return false;
    out.resize(static_cast<std::size_t>(frame->w) * static_cast<std::size_t>(frame->h));
    SDL_LockSurface(frame);
    for (int y = 0; y < frame->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch);
        Rgba8* dst = &out[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame->w)];
        for (int x = 0; x < frame->w; ++x)
            SDL_GetRGBA(row[x], frame->format, &dst[x].r, &dst[x].g, &dst[x].b, &dst[x].a);
    }
    SDL_UnlockSurface(frame);
    return true;
}

}  // namespace platform
