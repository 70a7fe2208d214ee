#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/render/BitmapFont.h"

namespace platform {

TextCache::TextCache(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {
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
    index_.clear();
    lru_.clear();
    for (auto& [size, font] : fonts_)
        TTF_CloseFont(font);
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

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
    return BitmapFont::Render(text, pixelSize);
}

const TextImage& TextCache::Get(std::string_view text, int pixelSize) {
    static const TextImage kEmpty{};
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    if (text.empty()) return kEmpty;

    if (auto it = index_.find(KeyView{text, pixelSize}); it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        it->second->lastFrame = frame_;
        return it->second->image;
    }

    ++misses_;
    lru_.push_front(Entry{std::string(text), pixelSize, nullptr, {}, frame_});
    Entry& entry = lru_.front();
    entry.texture = Rasterise(entry.text, pixelSize);
    entry.image = {entry.texture->id(), entry.texture->width(), entry.texture->height()};
    index_.emplace(KeyView{entry.text, pixelSize}, lru_.begin());
    EvictOverflow();
    return entry.image;
}

Vec2 TextCache::Measure(std::string_view text, int pixelSize) {
    const TextImage& image = Get(text, pixelSize);
    return {static_cast<float>(image.width), static_cast<float>(image.height)};
}

void TextCache::EvictOverflow() {
    // From the oldest end; entries of this frame stay even over capacity (their textures are in use).
    auto it = lru_.end();
    while (lru_.size() > capacity_ && it != lru_.begin()) {
        --it;
        if (it->lastFrame == frame_) continue;
        index_.erase(KeyView{it->text, it->pixelSize});
        it = lru_.erase(it);
    }
}

void AppendScreenText(DrawList& list, const TextImage& image, Vec2 topLeft, float scale, Color color,
                      int sortingOrder, BlendMode blend) {
    if (image.texture == 0) return;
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
