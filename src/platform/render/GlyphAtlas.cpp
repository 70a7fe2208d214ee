/*
 * Packs pixel blocks left to right on shelves, each as tall as its tallest block, and returns
 * their place as texture coordinates. Only the last page takes new blocks; earlier pages are not
 * tried again, even if they have room. Clear, which the constructor also runs, leaves one page
 * holding the white block, so there is a page to add to from the start.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr int kPadding = 1;     // transparent texels around every block
constexpr int kWhiteBlock = 4;  // large enough that filtering at its centre reads white only

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::max(pageSize, 16)) {
    Clear();
}

void GlyphAtlas::Clear() {
    pages_.clear();
    AddPage(pageSize_);
    Page& first = pages_.front();
    int x = 0, y = 0;
    // On the empty page the block lands at (1, 1), inside its padding, so with 512 texel pages
    // whiteUv_ is 3/512 on both axes.
    Place(first, kWhiteBlock, kWhiteBlock, x, y);
    std::uint32_t* pixels = first.texture->pixels();
    for (int row = 0; row < kWhiteBlock; ++row) {
        std::fill_n(pixels + static_cast<std::ptrdiff_t>(y + row) * pageSize_ + x, kWhiteBlock, 0xFFFFFFFFu);
    }
    first.texture->MarkDirty();
    const float size = static_cast<float>(pageSize_);
    whiteUv_ = {(static_cast<float>(x) + kWhiteBlock * 0.5f) / size,
                (static_cast<float>(y) + kWhiteBlock * 0.5f) / size};
}

void GlyphAtlas::AddPage(int size) {
    Page page;
    page.texture = std::make_shared<Texture>(size, size);
    pages_.push_back(std::move(page));
}

bool GlyphAtlas::Place(Page& page, int width, int height, int& x, int& y) const {
    const int size = page.texture->width();
    const int w = width + 2 * kPadding, h = height + 2 * kPadding;
    if (w > size || h > size) return false;
    // On a 16 texel page, blocks 4 wide take 6 each with padding: two fit at 0 and 6, the third
    // would end at 18 and starts a new shelf.
    if (page.shelfX + w > size) {  // the shelf is full: open the next one below it
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + h > size) return false;
    x = page.shelfX + kPadding;
    y = page.shelfY + kPadding;
    page.shelfX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

AtlasRegion GlyphAtlas::Add(const std::uint32_t* pixels, int width, int height, int stride) {
    if (width <= 0 || height <= 0) return {};
    int x = 0, y = 0;
    Page* page = &pages_.back();
    if (!Place(*page, width, height, x, y)) {
        // A block larger than a page gets a page of its own size; others open a fresh page.
        const int needed = std::max(width, height) + 2 * kPadding;
        // A 600 x 20 block with 512 texel pages gets a page 602 square, so the second Place cannot
        // fail.
        AddPage(std::max(pageSize_, needed));
        // AddPage may reallocate pages_, which would leave the old pointer dangling.
        page = &pages_.back();
        Place(*page, width, height, x, y);
    }
    Texture& texture = *page->texture;
    const int size = texture.width();
    for (int row = 0; row < height; ++row) {
        std::memcpy(texture.pixels() + static_cast<std::ptrdiff_t>(y + row) * size + x,
                    pixels + static_cast<std::ptrdiff_t>(row) * stride,
                    static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    }
    texture.MarkDirty();
    // Divides by this page's own size, which can exceed pageSize_.
    const float s = static_cast<float>(size);
    return {texture.id(),
            {static_cast<float>(x) / s, static_cast<float>(y) / s},
            {static_cast<float>(x + width) / s, static_cast<float>(y + height) / s}};
}

}  // namespace platform
