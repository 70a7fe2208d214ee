/*
 * Turns text into textured quads by two routes: whole texts as images in a least-recently-used
 * cache, and single characters packed into an atlas and laid out by a moving pen. Both take fonts
 * from one table of opened sizes and use the bitmap font when no font can be opened. The frame
 * counter, advanced once per frame, protects images in use from eviction, and the atlas is emptied
 * only at that point. Layout results live in one shared buffer, so a caller must finish with one
 * before asking for the next.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/render/BitmapFont.h"

namespace platform {

TextCache::TextCache(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {
    // On failure no face is set, so every later font lookup yields null and the bitmap font takes
    // over. The ready flag stays false, which keeps the destructor from calling TTF_Quit without a
    // matching start.
    if (TTF_Init() != 0) {
        Log::Warning("text: SDL_ttf cannot start ({}); drawing text with the built-in bitmap font",
                     TTF_GetError());
        return;
    }
    ttfReady_ = true;
    const Fonts::Resolution found = Fonts::Resolve();
    face_ = found.face;
    hasChinese_ = found.hasChinese;
    // Every panel that draws its own letters makes a cache of its own: which font is used is said
    // once, and again only when it changes.
    static std::optional<FontFace> announced;
    if (face_ && face_ != announced) {
        announced = face_;
        Log::Info("text: font {} (face {})", face_->path, face_->faceIndex);
    }
}

TextCache::~TextCache() {
    // The index goes first because its keys view strings owned by the list entries. Fonts must
    // likewise be closed before TTF_Quit.
    index_.clear();
    lru_.clear();
    for (auto& [size, font] : fonts_)
        TTF_CloseFont(font);
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

// Opens each pixel size once and keeps it until destruction. Null tells callers to use the bitmap
// font.
TTF_Font* TextCache::FontFor(int pixelSize) {
    if (!face_) return nullptr;
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face_->path.c_str(), pixelSize, face_->faceIndex);
    if (font == nullptr) {
        Log::Warning("text: cannot open {} at {} px: {}", face_->path, pixelSize, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(pixelSize, font);
    return font;
}

std::shared_ptr<Texture> TextCache::Rasterise(const std::string& text, int pixelSize) {
    if (TTF_Font* font = FontFor(pixelSize)) {
        const SDL_Color white{255, 255, 255, 255};
        // The plain call does not break lines, so text with '\n' needs the wrapped one; its wrap
        // width of 0 breaks at newlines only.
        SDL_Surface* surface = text.find('\n') == std::string::npos
                                   ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                                   : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
        if (surface != nullptr) {
            auto texture = Texture::FromSurface(surface);
            SDL_FreeSurface(surface);
            if (texture) return texture;
        } else {
            Log::Warning("text: cannot draw \"{}\": {}", text, TTF_GetError());
        }
    }
    // Reached when there is no font, when rendering fails, or when the surface gives no texture.
    return BitmapFont::Render(text, pixelSize);
}

const TextImage& TextCache::Get(std::string_view text, int pixelSize) {
    static const TextImage kEmpty{};
    // Clamping before the lookup lets sizes 2 and 4 share one entry.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    if (text.empty()) return kEmpty;

    if (auto it = index_.find(KeyView{text, pixelSize}); it != index_.end()) {
        // Splicing relinks the node without invalidating its iterator, so the index needs no
        // update.
        lru_.splice(lru_.begin(), lru_, it->second);
        it->second->lastFrame = frame_;
        return it->second->image;
    }

    ++misses_;
    // The entry is stored before it is indexed because the key must view the entry's own string;
    // the caller's text may be gone after this call.
    lru_.push_front(Entry{std::string(text), pixelSize, nullptr, {}, frame_});
    Entry& entry = lru_.front();
    entry.texture = Rasterise(entry.text, pixelSize);
    entry.image = {entry.texture->id(), entry.texture->width(), entry.texture->height()};
    index_.emplace(KeyView{entry.text, pixelSize}, lru_.begin());
    // The new entry carries the current frame number, so this cannot evict it and the returned
    // reference stays valid.
    EvictOverflow();
    return entry.image;
}

// Runs a full layout, so it overwrites whatever an earlier Layout call returned.
Vec2 TextCache::Measure(std::string_view text, int pixelSize) {
    const TextLayout& layout = Layout(text, pixelSize);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

void TextCache::BeginFrame() {
    ++frame_;
    // Between frames no layout is in use: an atlas grown past its bound starts over here, never
    // while a frame's quads still point into it.
    if (atlas_.pageCount() > kMaxAtlasPages) {
        // Both are cleared together: a remembered glyph holds a region of the atlas and would
        // otherwise point at emptied pages.
        atlas_.Clear();
        glyphs_.clear();
    }
}

namespace {

// The UTF-8 bytes of one codepoint, for the bitmap font's single-character images.
std::size_t EncodeUtf8(char32_t c, char (&out)[4]) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

}  // namespace

// Finds the bounding box of pixels with non-zero alpha and stores it with its offset from the pen.
// Ink in columns 2 to 7 and rows 5 to 14 gives a 6 by 10 region; with originX -1 its offset is (1,
// 5). If the conversion fails, the glyph keeps its metrics but has nothing to draw.
void TextCache::AddInk(Glyph& glyph, SDL_Surface* surface, int originX) {
    // Only the inked part goes into the atlas: a glyph's image is a whole line tall.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return;
    SDL_LockSurface(argb);
    const auto* base = static_cast<const std::uint8_t*>(argb->pixels);
    const auto row = [&](int y) {
        return reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * argb->pitch);
    };
    // The box starts inside out, so the first inked pixel sets all four sides and a blank image
    // fails the test below.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y) {
        const std::uint32_t* line = row(y);
        for (int x = 0; x < argb->w; ++x) {
            if ((line[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 >= x0 && y1 >= y0) {
        // Pitch counts bytes and may include padding, while the atlas is given its stride in
        // pixels.
        const int stride = argb->pitch / static_cast<int>(sizeof(std::uint32_t));
        glyph.region = atlas_.Add(row(y0) + x0, x1 - x0 + 1, y1 - y0 + 1, stride);
        glyph.offset = {static_cast<float>(originX + x0), static_cast<float>(y0)};
        glyph.size = {static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

TextCache::Glyph TextCache::MakeGlyph(char32_t codepoint, int pixelSize, TTF_Font* font) {
    Glyph glyph;
    if (font != nullptr) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            glyph.advance = advance;
            glyph.left = minX;
            glyph.right = maxX;
        }
        // The kerning call takes character codes, so the codepoint itself is kept.
        glyph.index = codepoint;
        const SDL_Color white{255, 255, 255, 255};
        if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, white)) {
            // SDL_ttf starts a glyph's image at the pen, or at its ink when that reaches back past it.
            AddInk(glyph, surface, std::min(0, minX));
            SDL_FreeSurface(surface);
        }
        return glyph;
    }
    char bytes[4];
    const std::size_t length = EncodeUtf8(codepoint, bytes);
    const auto image = BitmapFont::Render(std::string_view(bytes, length), pixelSize);
    // Bitmap characters advance by their full image width, blank columns included, and never reach
    // left of the pen.
    glyph.advance = image->width();
    glyph.right = image->width();
    // Holds the ink box as least x, least y, greatest x, greatest y.
    int ink[4] = {image->width(), image->height(), -1, -1};
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            if ((image->pixels()[y * image->width() + x] >> 24) == 0) continue;
            ink[0] = std::min(ink[0], x);
            ink[1] = std::min(ink[1], y);
            ink[2] = std::max(ink[2], x);
            ink[3] = std::max(ink[3], y);
        }
    }
    if (ink[2] >= ink[0]) {
        glyph.region = atlas_.Add(image->pixels() + ink[1] * image->width() + ink[0], ink[2] - ink[0] + 1,
                                  ink[3] - ink[1] + 1, image->width());
        glyph.offset = {static_cast<float>(ink[0]), static_cast<float>(ink[1])};
        glyph.size = {static_cast<float>(ink[2] - ink[0] + 1), static_cast<float>(ink[3] - ink[1] + 1)};
    }
    return glyph;
}

const TextCache::Glyph& TextCache::GlyphFor(char32_t codepoint, int pixelSize, TTF_Font* font) {
    // Size fills the upper 32 bits and codepoint the lower, so no two pairs collide: 'A' at 16 px
    // is 0x1000000041. The font is not part of the key, so it must be the one FontFor gives for
    // this size.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    ++glyphMisses_;
    // References to unordered_map elements survive rehashing, so the result stays valid as glyphs
    // are added, until the map is cleared.
    return glyphs_.emplace(key, MakeGlyph(codepoint, pixelSize, font)).first->second;
}

// Places characters line by line, then widens and heightens the result to hold all ink. Empty text
// measures 0 by 0, while text ending in '\n' counts one more, empty line.
const TextLayout& TextCache::Layout(std::string_view text, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // Clearing keeps the vector's storage, so repeated layouts reuse it.
    layout_.quads.clear();
    layout_.width = 0;
    layout_.height = 0;
    if (text.empty()) return layout_;

    TTF_Font* font = FontFor(pixelSize);
    // Lines as SDL_ttf stacks them (line skip apart, one font height for the last), or the bitmap
    // font's cells.
    const int bitmapScale = BitmapFont::ScaleFor(pixelSize);
    const int lineSkip = font != nullptr ? TTF_FontLineSkip(font) : BitmapFont::kCellHeight * bitmapScale;
    const int lastLineHeight = font != nullptr ? TTF_FontHeight(font) : lineSkip;
    const bool kerning = font != nullptr && TTF_GetFontKerning(font) != 0;

    int lines = 0;
    std::size_t pos = 0;
    while (true) {
        // One line: the pen moves by advances and kerning; its image spans the ink and the pen.
        const std::size_t lineStart = layout_.quads.size();
        int pen = 0, minX = 0, maxX = 0;
        // Zero means no character yet, so kerning never reaches across a line break.
        std::uint32_t previous = 0;
        bool ended = true;
        while (pos < text.size()) {
            const char32_t c = NextCodepoint(text, pos);
            if (c == U'\n') {
                ended = false;
                break;
            }
            const Glyph& glyph = GlyphFor(c, pixelSize, font);
            if (kerning && previous != 0) pen += TTF_GetFontKerningSizeGlyphs32(font, previous, glyph.index);
            previous = glyph.index;
            // Starting from 0, the minimum records only ink left of the line's start. A single
            // glyph with left -2, right 9 and advance 10 gives minX -2 and maxX 10: the line is 12
            // wide and its quads shift right by 2.
            minX = std::min(minX, pen + glyph.left);
            maxX = std::max(maxX, pen + glyph.right);
            if (glyph.region.texture != 0) {
                const float drawX = static_cast<float>(pen) + glyph.offset.x;
                layout_.quads.push_back({{drawX, static_cast<float>(lines * lineSkip) + glyph.offset.y},
                                         glyph.size,
                                         glyph.region.uv0,
                                         glyph.region.uv1,
                                         glyph.region.texture});
            }
            pen += glyph.advance;
            // Counting the pen as well as the ink lets trailing spaces add to the width.
            maxX = std::max(maxX, pen);
        }
        // The line's image starts at its leftmost ink: everything shifts right by what reaches back.
        for (std::size_t q = lineStart; q < layout_.quads.size(); ++q)
            layout_.quads[q].topLeft.x -= static_cast<float>(minX);
        layout_.width = std::max(layout_.width, maxX - minX);
        ++lines;
        if (ended) break;
    }
    // As SDL_ttf does, ink that hangs below the last line (a descender past the font's own
    // height) makes the text taller.
    layout_.height = (lines - 1) * lineSkip + lastLineHeight;
    for (const GlyphQuad& q : layout_.quads)
        layout_.height = std::max(layout_.height, static_cast<int>(std::ceil(q.topLeft.y + q.size.y)));
    return layout_;
}

void AppendLayout(DrawList& list, const TextLayout& layout, const Matrix2D& matrix, Color color,
                  int sortingOrder, DrawSpace space, BlendMode blend) {
    // Zero matches no quad from Layout, so the first one opens a batch. Later quads open another
    // only when the atlas page changes: pages 1, 1, 2, 1 make three batches.
    TextureId current = 0;
    for (const GlyphQuad& q : layout.quads) {
        if (q.texture != current) {
            list.Begin(sortingOrder, space, blend, q.texture);
            current = q.texture;
        }
        // Corners run from top-left through top-right and bottom-right to bottom-left in layout
        // pixels, where y grows downwards. Each goes through the matrix separately, so rotation
        // and mirroring work.
        const Vec2 p0 = matrix.Apply(q.topLeft);
        const Vec2 p1 = matrix.Apply({q.topLeft.x + q.size.x, q.topLeft.y});
        const Vec2 p2 = matrix.Apply({q.topLeft.x + q.size.x, q.topLeft.y + q.size.y});
        const Vec2 p3 = matrix.Apply({q.topLeft.x, q.topLeft.y + q.size.y});
        const Vertex a{p0, color, q.uv0}, b{p1, color, {q.uv1.x, q.uv0.y}}, c{p2, color, q.uv1},
            d{p3, color, {q.uv0.x, q.uv1.y}};
        list.AddTriangle(a, b, c);
        list.AddTriangle(a, c, d);
    }
}

void TextCache::EvictOverflow() {
    // From the oldest end; entries of this frame stay even over capacity (their textures are in use).
    auto it = lru_.end();
    // Walks from oldest to newest and stops once the cache fits. With capacity 2 and last frames
    // 5, 5, 4, 3 in frame 5, the two older entries go; had all four been used in frame 5, all
    // would stay.
    while (lru_.size() > capacity_ && it != lru_.begin()) {
        --it;
        if (it->lastFrame == frame_) continue;
        // The index entry must go first, since its key views the text that the next line destroys.
        index_.erase(KeyView{it->text, it->pixelSize});
        // Erasing returns the older neighbour or the end, so the next decrement lands on the next
        // newer entry.
        it = lru_.erase(it);
    }
}

void AppendScreenText(DrawList& list, const TextImage& image, Vec2 topLeft, float scale, Color color,
                      int sortingOrder, BlendMode blend) {
    if (image.texture == 0) return;
    // A 100 by 20 image at scale 0.5 covers 50 by 10 screen pixels.
    const float w = static_cast<float>(image.width) * scale, h = static_cast<float>(image.height) * scale;
    const Vertex tl{topLeft, color, {0.0f, 0.0f}};
    const Vertex tr{{topLeft.x + w, topLeft.y}, color, {1.0f, 0.0f}};
    const Vertex br{{topLeft.x + w, topLeft.y + h}, color, {1.0f, 1.0f}};
    const Vertex bl{{topLeft.x, topLeft.y + h}, color, {0.0f, 1.0f}};
    list.Begin(sortingOrder, DrawSpace::Screen, blend, image.texture);
    list.AddTriangle(tl, tr, br);
    list.AddTriangle(tl, br, bl);
}

}  // namespace platform
