/*
 * Holds images as packed 32-bit pixels and keeps a process-wide table from ids to live textures.
 * Constructing a texture enters it in the table and destroying it takes it out, so a lookup by id
 * yields either a live object or nullptr. Image files go through SDL_image into a surface, and
 * surfaces are converted to one pixel format before their rows are copied. The table holds plain
 * pointers and owns nothing.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/core/Log.h"

namespace platform {

namespace {

struct RegistryState {
    std::unordered_map<TextureId, Texture*> live;
    TextureId nextId = 1;
    std::uint64_t released = 0;
};

RegistryState& State() {
    // Built on first use, so a texture created during static initialisation still finds the table
    // ready.
    static RegistryState state;
    return state;
}

std::uint8_t ToByte(float v) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 becomes
    // 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// Sizes below 1 are raised to 1. The pixel count reads width_ and height_, which are declared
// before pixels_ and so are already clamped when it is computed.
Texture::Texture(int width, int height)
    : id_(TextureRegistry::Register(*this)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0u) {}

Texture::~Texture() {
    TextureRegistry::Unregister(id_);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) {
        Log::Warning("texture: cannot convert a {}x{} surface: {}", surface->w, surface->h, SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(argb->w, argb->h);
    SDL_LockSurface(argb);
    const auto* src = static_cast<const std::uint8_t*>(argb->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(texture->width_) * sizeof(std::uint32_t);
    // Copied row by row because a surface's pitch may include padding after the last pixel, while
    // pixels_ is tightly packed.
    for (int y = 0; y < texture->height_; ++y) {
        std::memcpy(
            texture->pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(texture->width_),
            src + static_cast<std::ptrdiff_t>(y) * argb->pitch, rowBytes);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        Log::Warning("texture: cannot read image \"{}\": {}", path, IMG_GetError());
        return nullptr;
    }
    auto texture = FromSurface(surface);
    // FromSurface has made its own copy or failed; either way the loaded surface is still ours to
    // free.
    SDL_FreeSurface(surface);
    return texture;
}

void Texture::SetPixel(int x, int y, Color color) {
    // Writes outside the image are dropped. Like Fill, this leaves version_ alone, so a batch of
    // edits can end in one MarkDirty().
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        Pack(color);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    return Unpack(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                          static_cast<std::size_t>(x)]);
}

void Texture::Fill(Color color) {
    std::fill(pixels_.begin(), pixels_.end(), Pack(color));
}

std::uint32_t Texture::Pack(Color c) {
    // Opaque red, {1, 0, 0, 1}, packs to 0xFFFF0000.
    return (std::uint32_t{ToByte(c.a)} << 24) | (std::uint32_t{ToByte(c.r)} << 16) |
           (std::uint32_t{ToByte(c.g)} << 8) | std::uint32_t{ToByte(c.b)};
}

Color Texture::Unpack(std::uint32_t argb) {
    return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>((argb >> 24) & 0xFF) / 255.0f};
}

Texture* TextureRegistry::Find(TextureId id) {
    auto& live = State().live;
    auto it = live.find(id);
    return it == live.end() ? nullptr : it->second;
}

std::uint64_t TextureRegistry::releaseCount() {
    return State().released;
}

TextureId TextureRegistry::Register(Texture& texture) {
    RegistryState& state = State();
    // Ids count up from 1 and are not handed out again on release, so an id kept after its texture
    // is gone finds nothing instead of a different texture.
    const TextureId id = state.nextId++;
    state.live.emplace(id, &texture);
    return id;
}

void TextureRegistry::Unregister(TextureId id) {
    RegistryState& state = State();
    state.live.erase(id);
    ++state.released;
}

}  // namespace platform
