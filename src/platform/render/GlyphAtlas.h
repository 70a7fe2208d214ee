#pragma once
// Pages of rasterised glyphs: small white-on-transparent images packed side by side on shelves in
// a few large textures, so that text at any size draws as quads from one texture and a changing
// number costs neither a rasteriser run nor a texture of its own. Each glyph keeps a transparent
// border so that linear filtering never bleeds a neighbour in.
//
// Page 0 also holds a small block of white, which untextured geometry can sample to join a
// batch of text.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {

struct AtlasRegion {
    TextureId texture = 0;
    Vec2 uv0;  // top-left
    Vec2 uv1;  // bottom-right
};

class GlyphAtlas {
  public:
    static constexpr int kDefaultPageSize = 512;

    explicit GlyphAtlas(int pageSize = kDefaultPageSize);

    // Copies a `width` x `height` block of ARGB pixels (`stride` pixels per row) onto a page: the
    // current one, a fresh one when it is full, or one of its own when the block is larger than a
    // page.
    AtlasRegion Add(const std::uint32_t* pixels, int width, int height, int stride);
    // The centre of the white block, and its page.
    TextureId whiteTexture() const { return pages_.front().texture->id(); }
    Vec2 whiteUv() const { return whiteUv_; }

    std::size_t pageCount() const { return pages_.size(); }
    int pageSize() const { return pageSize_; }
    // Drops every page but a fresh first one (the glyphs placed so far are gone).
    void Clear();

  private:
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
    };
    void AddPage(int size);
    bool Place(Page& page, int width, int height, int& x, int& y) const;

    int pageSize_;
    std::vector<Page> pages_;
    Vec2 whiteUv_;
};

}  // namespace platform
