/*
 * Lays out UI trees against the frame size and draws them depth first, passing matrix, rectangle
 * and opacity from parent to child. A root canvas's Draw stores the frame size, recomputes the
 * root layout from it and then walks the children, in that order, because each step reads the
 * result of the one before. Enabled canvases also enter a shared registry, from which the list of
 * root canvases in topmost-first order is built on request.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

Vec2& TheScreenSize() {
    static Vec2 size = kReferenceResolution;
    return size;
}

struct CanvasRegistry {
    std::vector<Canvas*> enabled;
    std::vector<Canvas*> topmostFirst;
    std::uint64_t nextSequence = 1;
};

CanvasRegistry& Registry() {
    static CanvasRegistry registry;
    return registry;
}

// Opacity of the subtree below `object`, from the alpha above it.
float GroupAlpha(const Object& object, float alphaAbove) {
    float alpha = alphaAbove;
    for (const auto& c : object.components()) {
        auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (group == nullptr || group->IsDestroyed() || !group->enabled()) continue;
        const float own = std::clamp(group->alpha, 0.0f, 1.0f);
        // With 0.5 above and an own alpha of 0.5 the subtree gets 0.25, or 0.5 if the group
        // ignores its parents. Destroyed and disabled groups have no effect.
        alpha = group->ignoreParentGroups ? own : alpha * own;
    }
    return alpha;
}

void DrawGraphics(Object& object, UiDrawContext& ctx, const Matrix2D& matrix, const Rect& rect, float alpha) {
    for (const auto& c : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (graphic != nullptr && graphic->IsActiveAndEnabled()) graphic->Populate(ctx, matrix, rect, alpha);
    }
}

void DrawNode(Object& object, UiDrawContext& ctx, const Matrix2D& parentMatrix, const Rect& parentRect,
              float alphaAbove) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.activeSelf() || object.IsDestroyed()) return;
    Matrix2D matrix;
    Rect rect;
    RectTransform::Resolve(object, parentMatrix, parentRect, matrix, rect);
    const float alpha = GroupAlpha(object, alphaAbove);
    if (alpha <= 0.0f) return;
    // An object's own graphics go in before its children's, so children paint over their parent.
    DrawGraphics(object, ctx, matrix, rect, alpha);
    for (Object* child : object.children())
        DrawNode(*child, ctx, matrix, rect, alpha);
}

}  // namespace

Vec2 Canvas::ScreenSize() {
    return TheScreenSize();
}

void Canvas::SetScreenSize(Vec2 pixels) {
    // A frame under one pixel either way is ignored and the last size stays, which keeps the scale
    // factor above zero for the divisions in UpdateRootLayout.
    if (pixels.x >= 1.0f && pixels.y >= 1.0f) TheScreenSize() = pixels;
}

float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    const float t = Clamp01(match);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // Blending the logarithms makes doubling and halving weigh the same. A 3840 x 1080 screen
    // against 1920 x 1080 has logs 1 and 0; at match 0.5 the scale is 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::scaleFactor() const {
    return ScaleFactorFor(ScreenSize(), referenceResolution, matchWidthOrHeight);
}

bool Canvas::isRootCanvas() const {
    for (const Object* o = object().parent(); o != nullptr; o = o->parent()) {
        if (o->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

Canvas* Canvas::RootOf(const Object& object) {
    Canvas* root = nullptr;
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        // Overwritten at each canvas met on the way up, so the outermost one wins.
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    }
    return root;
}

int Canvas::drawOrder() const {
    const int band = drawsAsOverlay() ? kOverlayCanvasBase : kCameraCanvasBase;
    // The clamp keeps the bands apart: camera canvases stay within 5001..14999 and overlays within
    // 25001..34999, whatever sortingOrder holds.
    return band + std::clamp(sortingOrder, -kCanvasOrderLimit, kCanvasOrderLimit);
}

void Canvas::UpdateRootLayout() {
    const Vec2 screen = ScreenSize();
    const float s = scaleFactor();
    rootMatrix_ = Matrix2D{s, 0.0f, 0.0f, s, 0.0f, 0.0f};
    // The rectangle is in canvas units: a 1280 x 720 frame at scale 2/3 gives 1920 x 1080, while
    // 2400 x 1080 at scale 1 gives 2400 x 1080.
    rootRect_ = {0.0f, 0.0f, screen.x / s, screen.y / s};

    // The canvas object's transform carries the same mapping, so that the world positions of the
    // UI objects below are screen pixels (position tweens and SetPosition work in pixels).
    Transform& t = transform();
    if (Object* parent = object().parent()) {
        const Vec2 parentScale = parent->transform.lossyScale();
        // Undoes the parent's transform: the local point that lands on the world origin, then the
        // scale divided by the parent's, then the opposite rotation. A parent scale of zero counts
        // as 1 to avoid dividing by it.
        t.localPosition = parent->transform.WorldToLocal().Apply({});
        t.localScale = {s / (parentScale.x != 0.0f ? parentScale.x : 1.0f),
                        s / (parentScale.y != 0.0f ? parentScale.y : 1.0f)};
        t.localRotation = -parent->transform.rotation();
    } else {
        t.localPosition = {};
        t.localScale = {s, s};
        t.localRotation = 0.0f;
    }
    if (auto* rt = GetComponent<RectTransform>()) {
        // With both anchors at the same point, the parent's size contributes nothing and sizeDelta
        // alone sets the size.
        rt->anchorMin = rt->anchorMax = rt->pivot = {};
        rt->anchoredPosition = {};
        rt->sizeDelta = {rootRect_.width, rootRect_.height};
    }
}

void Canvas::Draw(DrawContext& ctx, const DrawPass& pass) {
    // A nested canvas is reached by the outer canvas's walk through DrawNode; drawing here too
    // would paint its tree twice.
    if (!isRootCanvas()) return;
    SetScreenSize(ctx.frameSize);
    UpdateRootLayout();
    UiDrawContext ui{ctx.list, ctx.text, drawOrder(), pass.tint};
    // The walk below starts at the children, so groups on the canvas object itself must be applied
    // here.
    const float alpha = GroupAlpha(object(), 1.0f);
    if (alpha <= 0.0f) return;
    DrawGraphics(object(), ui, rootMatrix_, rootRect_, alpha);
    for (Object* child : object().children())
        DrawNode(*child, ui, rootMatrix_, rootRect_, alpha);
}

Canvas::~Canvas() {
    // The registry holds plain pointers, so a dying canvas must leave it. If OnDisable has already
    // removed it, this does nothing.
    std::erase(Registry().enabled, this);
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    CanvasRegistry& r = Registry();
    // A canvas already listed keeps its place and sequence number; one enabled again after being
    // disabled gets a new number and so counts as the latest.
    if (std::find(r.enabled.begin(), r.enabled.end(), this) == r.enabled.end()) {
        enableSequence_ = r.nextSequence++;
        r.enabled.push_back(this);
    }
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(Registry().enabled, this);
}

const std::vector<Canvas*>& Canvas::TopmostFirst() {
    CanvasRegistry& r = Registry();
    // The one shared list is rebuilt by each call, so the returned reference shows the new
    // contents after the next call; copy it to keep a snapshot.
    r.topmostFirst.clear();
    for (Canvas* c : r.enabled) {
        if (!c->IsDestroyed() && c->IsActiveAndEnabled() && c->isRootCanvas()) r.topmostFirst.push_back(c);
    }
    std::sort(r.topmostFirst.begin(), r.topmostFirst.end(), [](const Canvas* a, const Canvas* b) {
        if (a->drawOrder() != b->drawOrder()) return a->drawOrder() > b->drawOrder();
        // On equal draw orders the canvas enabled later is drawn later, hence on top, so it comes
        // first here.
        return a->enableSequence_ > b->enableSequence_;
    });
    return r.topmostFirst;
}

}  // namespace platform
