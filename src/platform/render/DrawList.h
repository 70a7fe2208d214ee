#pragma once
// What renderers hand to the frame: coloured (optionally textured) triangles in world or screen
// space, grouped in batches with a sorting order. The render system sorts the batches (sorting
// order, then submission order) and draws them through one path, to a window or off-screen.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class BlendMode : std::uint8_t { Alpha, Additive };
// World: world units, y up, seen through the camera. Screen: pixels of the frame, origin top-left, y down.
enum class DrawSpace : std::uint8_t { World, Screen };

using TextureId = std::uint32_t;  // 0 = untextured

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

struct DrawBatch {
    int sortingOrder = 0;
    std::uint32_t sequence = 0;  // submission order, the tie-break
    BlendMode blend = BlendMode::Alpha;
    TextureId texture = 0;
    DrawSpace space = DrawSpace::World;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
};

class DrawList {
  public:
    void Clear() {
        vertices_.clear();
        batches_.clear();
    }
    // Starts a batch; triangles added until the next Begin belong to it.
    void Begin(int sortingOrder, DrawSpace space = DrawSpace::World, BlendMode blend = BlendMode::Alpha,
               TextureId texture = 0) {
        batches_.push_back({sortingOrder, static_cast<std::uint32_t>(batches_.size()), blend, texture, space,
                            static_cast<std::uint32_t>(vertices_.size()), 0});
    }
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
        if (batches_.empty()) Begin(0);
        vertices_.push_back(a);
        vertices_.push_back(b);
        vertices_.push_back(c);
        batches_.back().vertexCount += 3;
    }
    // A convex polygon as a triangle fan, one colour.
    void AddConvex(const Vec2* points, std::size_t count, Color color) {
        for (std::size_t i = 1; i + 1 < count; ++i) {
            AddTriangle({points[0], color, {}}, {points[i], color, {}}, {points[i + 1], color, {}});
        }
    }
    void AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
        const Vec2 pts[4] = {a, b, c, d};
        AddConvex(pts, 4, color);
    }

    std::vector<Vertex>& vertices() { return vertices_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    std::vector<DrawBatch>& batches() { return batches_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }

  private:
    std::vector<Vertex> vertices_;
    std::vector<DrawBatch> batches_;
};

}  // namespace platform
