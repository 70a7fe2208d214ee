#pragma once
// Text drawn as textures. A line of text at a pixel size is rasterised once (white glyphs, the
// coverage in alpha) and kept in a bounded cache; the colour comes from the vertex colours when it
// is drawn, so fades and tints reuse the same texture instead of filling the cache with copies.
// The least recently used entries go first, never one used in the current frame.
//
// Without a usable TrueType font the built-in bitmap font draws instead (see Fonts and BitmapFont).

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/DrawList.h"
#include "platform/render/Fonts.h"
#include "platform/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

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
    // Its size in pixels (renders and caches it, so measuring then drawing costs one rasterisation).
    Vec2 Measure(std::string_view text, int pixelSize);

    // Starts a frame: entries touched from now on are kept until the next BeginFrame.
    void BeginFrame() { ++frame_; }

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

    TTF_Font* FontFor(int pixelSize);
    std::shared_ptr<Texture> Rasterise(const std::string& text, int pixelSize);
    void EvictOverflow();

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
};

// Appends `image` as a quad whose top-left corner is at `topLeft` (screen pixels), `scale` pixels
// per image pixel, in the colour `color`.
void AppendScreenText(DrawList& list, const TextImage& image, Vec2 topLeft, float scale, Color color,
                      int sortingOrder, BlendMode blend = BlendMode::Alpha);

}  // namespace platform
