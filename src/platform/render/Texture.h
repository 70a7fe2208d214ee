#pragma once
// Pixels on the CPU side: 32-bit ARGB, as SDL_ttf and the software renderer produce them. A texture
// has a process-wide id that draw batches carry; render systems upload it on first use and again
// whenever its version changes, and drop their copy once the texture is gone.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

struct SDL_Surface;

namespace platform {

class Texture {
  public:
    // A texture of the given size, fully transparent.
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A copy of any SDL surface's pixels (converted to ARGB); nullptr if the surface is null or
    // cannot be converted.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // An image file read with SDL2_image; nullptr with a warning if it cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);

    TextureId id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Bumped by MarkDirty(): tells render systems to upload the pixels again.
    std::uint32_t version() const { return version_; }

    // 0xAARRGGBB per pixel, rows top to bottom.
    std::uint32_t* pixels() { return pixels_.data(); }
    const std::uint32_t* pixels() const { return pixels_.data(); }
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    void Fill(Color color);
    // Call after changing pixels directly.
    void MarkDirty() { ++version_; }

    static std::uint32_t Pack(Color color);
    static Color Unpack(std::uint32_t argb);

  private:
    TextureId id_;
    int width_;
    int height_;
    std::uint32_t version_ = 1;
    std::vector<std::uint32_t> pixels_;
};

// Live textures by id. Render systems look textures up here when drawing a batch.
class TextureRegistry {
  public:
    static Texture* Find(TextureId id);
    // Counts every texture ever released: a render system sweeps its uploaded copies when it changes.
    static std::uint64_t releaseCount();

  private:
    friend class Texture;
    static TextureId Register(Texture& texture);
    static void Unregister(TextureId id);
};

}  // namespace platform
