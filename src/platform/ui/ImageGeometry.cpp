/*
 * Builds the triangles of a UI image in the image's local space. BuildImageMesh takes the outline
 * from ShapeOutline, cuts it with ClipConvex when the image is partly filled, and fans the pieces
 * into triangles. Cuts and fans both rely on a convex outline, yet BuildImageMesh does not test
 * for one: polygon points must pass IsConvex or come from ConvexHull beforehand. Intermediate
 * outlines live in the caller's scratch buffers and are overwritten by the next build.
 */
#include "platform/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Twice the signed area of the triangle o, a, b. With y down, positive means a clockwise turn on
// screen: (0, 0), (1, 0), (1, 1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// n points give n - 2 triangles sharing point 0, which is right only for a convex polygon; fewer
// than three append nothing.
void AppendFan(const std::vector<Vec2>& polygon, std::vector<Vec2>& triangles) {
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        triangles.push_back(polygon[0]);
        triangles.push_back(polygon[i]);
        triangles.push_back(polygon[i + 1]);
    }
}

void AppendArc(std::vector<Vec2>& out, Vec2 center, Vec2 radii, float fromDeg, float toDeg, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float t =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments)) * kDegToRad;
        out.push_back({center.x + radii.x * std::cos(t), center.y + radii.y * std::sin(t)});
    }
}

// Angles grow clockwise on screen because y points down: 0 right, 90 bottom, 180 left, 270 top.
float RadialOriginDegrees(int origin) {
    switch (((origin % 4) + 4) % 4) {
        case fill_origin::kRadialBottom:
            return 90.0f;
        case fill_origin::kRadialRight:
            return 0.0f;
        case fill_origin::kRadialTop:
            return 270.0f;
        default:
            return 180.0f;
    }
}

// The part of the outline inside the wedge from angle `a` to `b` (b - a <= 90) around `c`.
void ClipWedge(const std::vector<Vec2>& outline, Vec2 c, float aDeg, float bDeg, ImageMeshScratch& s) {
    const float a = aDeg * kDegToRad, b = bDeg * kDegToRad;
    const Vec2 na{-std::sin(a), std::cos(a)};  // the side the sweep turns towards from ray a
    const Vec2 nb{std::sin(b), -std::cos(b)};  // the side before ray b
    // For 0 to 90 degrees the normals are (0, 1) and (1, 0), keeping the quarter below and right
    // of the centre. The wedge ends up in s.b with s.a overwritten, so `outline` must be neither.
    ClipConvex(outline, na, Vec2::Dot(na, c), s.a);
    ClipConvex(s.a, nb, Vec2::Dot(nb, c), s.b);
}

}  // namespace

void ShapeOutline(const ImageMeshParams& p, std::vector<Vec2>& out) {
    out.clear();
    const Rect& r = p.rect;
    switch (p.shape) {
        case ImageShape::Circle:
            AppendArc(out, r.Center(), {r.width * 0.5f, r.height * 0.5f}, 0.0f, 360.0f, kCircleSegments);
            out.pop_back();  // the last point repeats the first
            return;
        case ImageShape::RoundedRectangle: {
            // More than half the shorter side would make the corners overlap: 12 on a 200 x 20
            // rectangle becomes 10.
            const float radius = std::clamp(p.cornerRadius, 0.0f, std::min(r.width, r.height) * 0.5f);
            if (radius <= 0.0f) break;
            const Vec2 rr{radius, radius};
            AppendArc(out, {r.x + radius, r.y + radius}, rr, 180.0f, 270.0f, kCornerSegments);
            AppendArc(out, {r.xMax() - radius, r.y + radius}, rr, 270.0f, 360.0f, kCornerSegments);
            AppendArc(out, {r.xMax() - radius, r.yMax() - radius}, rr, 0.0f, 90.0f, kCornerSegments);
            AppendArc(out, {r.x + radius, r.yMax() - radius}, rr, 90.0f, 180.0f, kCornerSegments);
            return;
        }
        case ImageShape::Polygon:
            if (p.polygon.size() < 3) break;
            for (Vec2 q : p.polygon)
                out.push_back({r.x + q.x * r.width, r.y + q.y * r.height});
            return;
        case ImageShape::Rectangle:
            break;
    }
    out.push_back({r.x, r.y});
    out.push_back({r.xMax(), r.y});
    out.push_back({r.xMax(), r.yMax()});
    out.push_back({r.x, r.yMax()});
}

// Walks the edges once: points inside or on the line are kept, and an edge that changes sides adds
// its crossing point. `out` is cleared first, so it must not be `in`.
void ClipConvex(const std::vector<Vec2>& in, Vec2 normal, float offset, std::vector<Vec2>& out) {
    out.clear();
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 cur = in[i], next = in[(i + 1) % n];
        const float dc = Vec2::Dot(normal, cur) - offset;
        const float dn = Vec2::Dot(normal, next) - offset;
        if (dc >= 0.0f) out.push_back(cur);
        // The sides differ, so dc - dn cannot be zero. With dc = 3 and dn = -1 the crossing lies
        // 0.75 of the way to `next`.
        if ((dc >= 0.0f) != (dn >= 0.0f)) out.push_back(Vec2::Lerp(cur, next, dc / (dc - dn)));
    }
    if (out.size() < 3) out.clear();
}

void BuildImageMesh(const ImageMeshParams& p, ImageMeshScratch& s, std::vector<Vec2>& triangles) {
    const Rect& r = p.rect;
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    const float amount = p.filled ? Clamp01(p.fillAmount) : 1.0f;
    if (amount <= 0.0f) return;
    ShapeOutline(p, s.outline);
    if (amount >= 1.0f) {
        AppendFan(s.outline, triangles);
        return;
    }
    switch (p.fillMethod) {
        case FillMethod::Horizontal:
            if (p.fillOrigin == fill_origin::kRight) {
                // For x = 0, width 200 and amount 0.25 this keeps x >= 150; the left fill negates
                // both sides to keep x <= 50.
                ClipConvex(s.outline, {1.0f, 0.0f}, r.xMax() - amount * r.width, s.a);
            } else {
                ClipConvex(s.outline, {-1.0f, 0.0f}, -(r.x + amount * r.width), s.a);
            }
            AppendFan(s.a, triangles);
            return;
        case FillMethod::Vertical:
            if (p.fillOrigin == fill_origin::kTop) {
                ClipConvex(s.outline, {0.0f, -1.0f}, -(r.y + amount * r.height), s.a);
            } else {
                ClipConvex(s.outline, {0.0f, 1.0f}, r.yMax() - amount * r.height, s.a);
            }
            AppendFan(s.a, triangles);
            return;
        case FillMethod::Radial360: {
            const float origin = RadialOriginDegrees(p.fillOrigin);
            const float sweep = 360.0f * amount;
            // Wedges are cut in growing angle, so a counterclockwise fill starts one sweep early
            // and ends at the origin: a quarter from the bottom covers 0 to 90.
            const float start = p.clockwise ? origin : origin - sweep;
            // An amount of 0.625 sweeps 225 degrees as 90, 90 and 45; two half-planes cannot
            // enclose a wedge wider than a half turn.
            for (float done = 0.0f; done < sweep;) {
                const float piece = std::min(90.0f, sweep - done);
                ClipWedge(s.outline, r.Center(), start + done, start + done + piece, s);
                AppendFan(s.b, triangles);
                done += piece;
            }
            return;
        }
    }
}

bool IsConvex(std::span<const Vec2> points) {
    const std::size_t n = points.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float c = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
        // Straight corners and repeated points have no turn direction and are skipped. Either
        // winding passes, but points all on one line leave `sign` at 0 and fail.
        if (std::fabs(c) < 1e-9f) continue;
        const int s = c > 0.0f ? 1 : -1;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return sign != 0;
}

std::vector<Vec2> ConvexHull(std::span<const Vec2> points) {
    std::vector<Vec2> pts(points.begin(), points.end());
    // The chains below need this order, and std::unique only removes equal points that are
    // neighbours.
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return pts;
    std::vector<Vec2> hull(pts.size() * 2);
    std::size_t k = 0;
    for (const Vec2& p : pts) {  // lower chain
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f)
            --k;
        hull[k++] = p;
    }
    // Starts at the second-last point, as the last already ends the lower chain; `lower` keeps the
    // pops from eating into that chain.
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {  // upper chain
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f)
            --k;
        hull[k++] = pts[i];
    }
    // The upper chain closes on the first point, so that repeat is dropped.
    hull.resize(k - 1);
    return hull;
}

}  // namespace platform
