#pragma once
// The root of a UI tree: a screen-sized rectangle scaled from a reference resolution, drawn over the
// world each frame.
//
// Scale factor: the canvas is laid out at `referenceResolution` (1920 x 1080) and scaled to the
// frame. `matchWidthOrHeight` blends between matching the frame's width (0) and its height (1) on a
// logarithmic scale; the default 1 matches the height, so the HUD keeps its size on screens of any
// width and wider phones simply gain room at the sides (anchors keep corner widgets in the corners).
// A 1280 x 720 frame gives 2/3, a 2400 x 1080 phone 1.
//
// Render modes:
//   Overlay  drawn last, over everything, the vignette included.
//   Camera   drawn through `worldCamera`: it fills the camera's view, which is the whole frame, so
//            it looks exactly like an overlay, but it belongs to the camera's picture — it draws
//            above the world and below the vignette and every overlay canvas. Without a camera it
//            behaves as an overlay.
// Among canvases of one band, a higher `sortingOrder` draws on top; equal orders draw in the order
// the canvases were enabled. Input sees canvases the other way round: topmost first.
//
// A canvas under another canvas is part of the outer one's tree and does not draw by itself.
// Canvases are normally root objects; the canvas places its own transform so that its children's
// world positions are screen pixels.

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace platform {

class Object;
struct Camera;

enum class RenderMode { Overlay, Camera };

inline constexpr Vec2 kReferenceResolution{1920.0f, 1080.0f};
// Draw orders: the world uses small sorting orders, the vignette sits at 20000.
inline constexpr int kCameraCanvasBase = 10000;
inline constexpr int kOverlayCanvasBase = 30000;
inline constexpr int kCanvasOrderLimit = 4999;  // sortingOrder is clamped to +-this

class Canvas : public Renderer {
  public:
    RenderMode renderMode = RenderMode::Overlay;
    const Camera* worldCamera = nullptr;
    Vec2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = 1.0f;

    ~Canvas() override;

    // The frame the UI is laid out for, in pixels. Drawing sets it from the frame being drawn; the
    // app sets it when the window changes size so that input before the next draw sees it too.
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 pixels);

    // Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);

    bool isRootCanvas() const;
    // The root canvas an object is drawn on (itself included); nullptr if none.
    static Canvas* RootOf(const Object& object);
    // The draw order of this canvas's batches (band plus clamped sortingOrder).
    int drawOrder() const;
    // Whether this canvas's band is the overlay (camera mode without a camera counts as overlay).
    bool drawsAsOverlay() const { return renderMode == RenderMode::Overlay || worldCamera == nullptr; }

    // Lays out the root: scale, screen-sized rectangle, and the canvas object's own transform.
    void UpdateRootLayout();
    const Matrix2D& rootMatrix() const { return rootMatrix_; }
    const Rect& rootRect() const { return rootRect_; }

    // Enabled root canvases, topmost first (the order input looks at them).
    static const std::vector<Canvas*>& TopmostFirst();

  protected:
    void Draw(DrawContext& ctx, const DrawPass& pass) override;
    bool TakesEffects() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

  private:
    Matrix2D rootMatrix_{};
    Rect rootRect_{0.0f, 0.0f, kReferenceResolution.x, kReferenceResolution.y};
    std::uint64_t enableSequence_ = 0;
};

}  // namespace platform
