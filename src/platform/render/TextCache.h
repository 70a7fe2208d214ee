#pragma once
// Text drawn from textures. Each character at a pixel size is rasterised once (white, the coverage
// in alpha) into the glyph atlas, and a text is laid out as one quad per character from it, the
// way SDL_ttf itself would place them (kerning, bearings, line skip), so the frame's text shares
// one texture and a clock that changes every frame rasterises nothing. The colour comes from the
// vertex colours, so fades and tints cost nothing either.
//
// Whole lines as images of their own (Get) remain for pictures made once; they are kept in a
// bounded cache, least recently used first out, never one used in the current frame.
//
// Without a usable TrueType font the built-in bitmap font draws instead (see Fonts and BitmapFont).

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Fonts.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Texture.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace platform {

// One character of a laid-out text: where it goes, in pixels from the text's top-left corner.
struct GlyphQuad {
    Vec2 topLeft;
    Vec2 size;
    Vec2 uv0;
    Vec2 uv1;
    TextureId texture = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;  // characters with ink (spaces have none)
    int width = 0;                 // pixels, as the whole line's image would be
    int height = 0;
};

struct TextImage {
    TextureId texture = 0;  // 0 for empty text
    int width = 0;          // pixels
    int height = 0;
};

class TextCache {
  public:
    static constexpr std::size_t kDefaultCapacity = 256;
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 512;
    // More pages than this and the atlas starts over at the next frame (sizes no longer used go).
    static constexpr std::size_t kMaxAtlasPages = 8;

    // Finds the font (Fonts::Resolve) and initialises SDL_ttf; never fails, at worst it falls back
    // to the bitmap font.
    explicit TextCache(std::size_t capacity = kDefaultCapacity);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // A TrueType font is in use (false: the built-in bitmap font).
    bool hasFont() const { return face_.has_value(); }
    bool hasChinese() const { return hasChinese_; }
    const std::optional<FontFace>& face() const { return face_; }

    // The image of `text` (UTF-8; '\n' breaks lines) with lines `pixelSize` pixels tall.
    const TextImage& Get(std::string_view text, int pixelSize);
    // `text` as quads from the glyph atlas. The layout is the cache's own and is overwritten by the
    // next call; laying out text that was seen before allocates nothing.
    const TextLayout& Layout(std::string_view text, int pixelSize);
    // Its size in pixels (laid out, so measuring then drawing rasterises each character once).
    Vec2 Measure(std::string_view text, int pixelSize);

    // Starts a frame: entries touched from now on are kept until the next BeginFrame.
    void BeginFrame();

    const GlyphAtlas& atlas() const { return atlas_; }
    std::uint64_t glyphMisses() const { return glyphMisses_; }

    std::size_t size() const { return lru_.size(); }
    std::size_t capacity() const { return capacity_; }
    std::uint64_t misses() const { return misses_; }

  private:
    struct Entry {
        std::string text;
        int pixelSize;
        std::shared_ptr<Texture> texture;
        TextImage image;
        std::uint64_t lastFrame;
    };
    struct KeyView {
        std::string_view text;
        int pixelSize;
    };
    struct KeyLess {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const {
            return a.pixelSize != b.pixelSize ? a.pixelSize < b.pixelSize : a.text < b.text;
        }
    };
    using Lru = std::list<Entry>;
    struct Glyph {
        AtlasRegion region;  // no texture: nothing to draw (a space)
        Vec2 offset;         // of the ink's top-left from the pen, at the line's top
        Vec2 size;
        int advance = 0;
        int left = 0;  // the ink's extent from the pen, as SDL_ttf measures a line
        int right = 0;
        std::uint32_t index = 0;  // the font's glyph, for kerning
    };

    TTF_Font* FontFor(int pixelSize);
    std::shared_ptr<Texture> Rasterise(const std::string& text, int pixelSize);
    void EvictOverflow();
    const Glyph& GlyphFor(char32_t codepoint, int pixelSize, TTF_Font* font);
    Glyph MakeGlyph(char32_t codepoint, int pixelSize, TTF_Font* font);
    void AddInk(Glyph& glyph, SDL_Surface* surface, int originX);

    std::size_t capacity_;
    std::optional<FontFace> face_;
    bool hasChinese_ = false;
    bool ttfReady_ = false;
    std::map<int, TTF_Font*> fonts_;
    Lru lru_;  // most recent first
    // Keys view the strings inside the entries, which never move in a list.
    std::map<KeyView, Lru::iterator, KeyLess> index_;
    std::uint64_t frame_ = 1;
    std::uint64_t misses_ = 0;

    GlyphAtlas atlas_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;  // by pixel size and codepoint
    TextLayout layout_;
    std::uint64_t glyphMisses_ = 0;
};

// Appends `layout` with its top-left corner at `topLeft` through `matrix` (pixels of the layout to
// the batch's space), one colour, as batches of the given sorting order, space and blending.
void AppendLayout(DrawList& list, const TextLayout& layout, const Matrix2D& matrix, Color color,
                  int sortingOrder, DrawSpace space, BlendMode blend);

// Appends `image` as a quad whose top-left corner is at `topLeft` (screen pixels), `scale` pixels
// per image pixel, in the colour `color`.
void AppendScreenText(DrawList& list, const TextImage& image, Vec2 topLeft, float scale, Color color,
                      int sortingOrder, BlendMode blend = BlendMode::Alpha);

}  // namespace platform
