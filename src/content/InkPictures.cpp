#include "content/InkPictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/HudStyle.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextCache.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "shell/Language.h"

namespace content {
namespace {

using platform::Color;
using namespace hud;

// ---- Painting ----------------------------------------------------------------------------------
// A character brushed in ink: the glyph comes from the game's CJK font, its strokes get dry-brush
// streaks, an ink outline keeps it readable on any backdrop, and an optional rough paper-coloured
// splash sits behind it. Everything here but the glyph runs on the workers: plain arithmetic on
// the job's own buffers.

constexpr int kInkSize = InkPictures::kSize;

float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Smooth value noise at a point, cells `cell` pixels wide.
float Noise(float x, float y, float cell, int seed) {
    const float fx = x / cell, fy = y / cell;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    const float c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Dry brush: long horizontal streaks, thinner at random.
float Streak(int x, int y, int seed) {
    const float along = Noise(static_cast<float>(x), static_cast<float>(y) * 6.0f, 90.0f, seed);
    const float fine = Noise(static_cast<float>(x), static_cast<float>(y) * 9.0f, 14.0f, seed + 7);
    return std::clamp(0.72f + 0.28f * along + 0.12f * (fine - 0.5f), 0.0f, 1.0f);
}

// Grows a coverage map by `radius` pixels (a separable square maximum).
std::vector<float> Dilate(const std::vector<float>& in, int radius) {
    std::vector<float> row(in.size(), 0.0f), out(in.size(), 0.0f);
    for (int y = 0; y < kInkSize; ++y) {
        for (int x = 0; x < kInkSize; ++x) {
            float m = 0.0f;
            for (int k = std::max(0, x - radius); k <= std::min(kInkSize - 1, x + radius); ++k)
                m = std::max(m, in[y * kInkSize + k]);
            row[y * kInkSize + x] = m;
        }
    }
    for (int y = 0; y < kInkSize; ++y) {
        for (int x = 0; x < kInkSize; ++x) {
            float m = 0.0f;
            for (int k = std::max(0, y - radius); k <= std::min(kInkSize - 1, y + radius); ++k)
                m = std::max(m, row[k * kInkSize + x]);
            out[y * kInkSize + x] = m;
        }
    }
    return out;
}

struct InkStyle {
    Color ink;             // the strokes
    Color outline = kInk;  // the rim around them
    int outlineRadius = 7;
    bool splash = false;  // a paper-coloured splash behind
    Color splashColor = kCream;
    int seed = 1;
};

struct PictureRecipe {
    const char* glyph;
    int pixelSize;
    InkStyle style;
};

constexpr InkStyle Number(int seed) {
    return {.ink = kInk,
            .outline = kCream,
            .outlineRadius = 3,
            .splash = true,
            .splashColor = kCream,
            .seed = seed};
}

constexpr InkStyle Gold(int seed) {
    return {.ink = kGoldBright, .outline = kInk, .outlineRadius = 9, .seed = seed};
}

// The call to fight, red on a paper splash; the defeat, red on a dark rim.
constexpr InkStyle kFightBrush{
    .ink = kVermilion, .outline = kInk, .outlineRadius = 6, .splash = true, .splashColor = kCream, .seed = 9};
constexpr InkStyle kDefeatBrush{
    .ink = kVermilion, .outline = Color::Hex(0x2A0C08), .outlineRadius = 8, .seed = 11};

// In the order of InkPicture, which is the order they are shown in: the countdown's come first.
constexpr PictureRecipe kRecipes[kInkPictureCount] = {
    {"3", 300, Number(3)},
    {"2", 300, Number(2)},
    {"1", 300, Number(1)},
    {"战", 320, kFightBrush},
    {"得", 380, Gold(5)},
    {"胜", 380, Gold(6)},
    {"败", 420, kDefeatBrush},
    // The English words: as large as the square lets them be (GlyphCoverage narrows a word that is
    // wider), in the brushes of the Chinese ones.
    {"FIGHT", 220, kFightBrush},
    {"VICTORY", 160, Gold(5)},
    {"DEFEAT", 190, kDefeatBrush},
};

// The pictures of one language, in the order a battle shows them; the other language's follow.
constexpr std::array<int, kInkPictureCount> kChineseFirst{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::array<int, kInkPictureCount> kEnglishFirst{0, 1, 2, 7, 8, 9, 3, 4, 5, 6};

// The glyph's coverage (0..255), centred in a kInkSize square. Main thread: the font library.
// A word wider than the square, its rim and a margin is drawn again smaller, to fit.
std::vector<std::uint8_t> GlyphCoverage(platform::TextCache& cache, const std::string& glyph, int pixelSize,
                                        int outlineRadius) {
    std::vector<std::uint8_t> cover(static_cast<std::size_t>(kInkSize) * kInkSize, 0);
    const platform::Texture* texture = platform::TextureRegistry::Find(cache.Get(glyph, pixelSize).texture);
    if (texture == nullptr) return cover;
    const int room = kInkSize - 2 * (outlineRadius + 16);
    if (texture->width() > room) {
        texture =
            platform::TextureRegistry::Find(cache.Get(glyph, pixelSize * room / texture->width()).texture);
        if (texture == nullptr) return cover;
    }
    const int ox = (kInkSize - texture->width()) / 2, oy = (kInkSize - texture->height()) / 2;
    for (int y = 0; y < texture->height(); ++y) {
        for (int x = 0; x < texture->width(); ++x) {
            const int tx = x + ox, ty = y + oy;
            if (tx < 0 || ty < 0 || tx >= kInkSize || ty >= kInkSize) continue;
            cover[static_cast<std::size_t>(ty) * kInkSize + tx] = static_cast<std::uint8_t>(
                texture->pixels()[static_cast<std::size_t>(y) * texture->width() + x] >> 24);
        }
    }
    return cover;
}

Color Over(Color top, Color under) {
    const float a = top.a + under.a * (1.0f - top.a);
    if (a <= 0.0f) return Color::Clear();
    const auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1.0f - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// The picture's pixels (ARGB); empty when `stop` was raised on the way.
std::vector<std::uint32_t> Paint(const std::vector<std::uint8_t>& glyph, const InkStyle& style,
                                 const std::atomic<bool>& stop) {
    std::vector<float> cover(glyph.size());
    std::transform(glyph.begin(), glyph.end(), cover.begin(),
                   [](std::uint8_t a) { return static_cast<float>(a) / 255.0f; });
    const std::vector<float> rim = Dilate(cover, style.outlineRadius);
    std::vector<std::uint32_t> pixels(cover.size(), 0u);
    const float c = kInkSize * 0.5f;
    for (int y = 0; y < kInkSize; ++y) {
        if (stop.load(std::memory_order_relaxed)) return {};
        for (int x = 0; x < kInkSize; ++x) {
            Color px = Color::Clear();
            if (style.splash) {
                // A rough disc: its radius wobbles with the angle, its edge breaks into bristles.
                const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
                const float angle = std::atan2(dy, dx);
                const float radius =
                    kInkSize * 0.44f *
                    (1.0f + 0.05f * std::sin(3 * angle + 1.3f) + 0.035f * std::sin(7 * angle + 0.4f) +
                     0.02f * std::sin(15 * angle + 2.0f));
                const float r = std::sqrt(dx * dx + dy * dy) / radius;
                float a = std::clamp((1.0f - r) * 18.0f, 0.0f, 1.0f);
                if (r > 0.82f)
                    a *= Noise(static_cast<float>(x) * 0.4f, static_cast<float>(y) * 0.4f, 6.0f, style.seed) >
                                 0.35f
                             ? 1.0f
                             : 0.25f;
                a *= 0.80f + 0.2f * Streak(x, y, style.seed + 3);
                Color s = style.splashColor;
                s.a *= a;
                px = s;
            }
            const std::size_t at = static_cast<std::size_t>(y) * kInkSize + static_cast<std::size_t>(x);
            const float rimA = rim[at];
            if (rimA > 0.0f) {
                Color o = style.outline;
                o.a *= rimA;
                px = Over(o, px);
            }
            const float inkA = cover[at];
            if (inkA > 0.0f) {
                Color k = style.ink;
                k.a *= inkA * Streak(x, y, style.seed);
                px = Over(k, px);
            }
            pixels[at] = platform::Texture::Pack(px);
        }
    }
    return pixels;
}

unsigned WorkerCount() {
    // Enough to have the countdown's four at once; the rest follow as those finish.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

}  // namespace

// ---- The cache ---------------------------------------------------------------------------------

InkPictures& InkPictures::Shared() {
    static InkPictures pictures;
    return pictures;
}

InkPictures::InkPictures() {
    // The pictures' textures outlive every scene and go at exit with this cache: the registry they
    // leave on the way must still be there then, so it is made first (and so goes last).
    (void)platform::TextureRegistry::releaseCount();
}

InkPictures::~InkPictures() {
    stop_ = true;
    for (std::thread& worker : workers_)
        worker.join();
}

void InkPictures::Start() {
    if (!workers_.empty() || started_.load() > 0) return;
    platform::TextCache glyphs(2 * kInkPictureCount);
    order_ = CurrentLanguage() == Language::English ? kEnglishFirst : kChineseFirst;
    for (int i = 0; i < kInkPictureCount; ++i)
        jobs_[i].cover =
            GlyphCoverage(glyphs, kRecipes[i].glyph, kRecipes[i].pixelSize, kRecipes[i].style.outlineRadius);
    started_ = kInkPictureCount;
    const unsigned workers = WorkerCount();
    platform::Log::Info("ink pictures: painting {} on {} workers", kInkPictureCount, workers);
    for (unsigned i = 0; i < workers; ++i)
        workers_.emplace_back([this] { Work(); });
}

void InkPictures::Work() {
    for (;;) {
        const int k = next_.fetch_add(1);
        if (k >= kInkPictureCount || stop_) return;
        const int i = order_[static_cast<std::size_t>(k)];
        std::vector<std::uint32_t> pixels = Paint(jobs_[i].cover, kRecipes[i].style, stop_);
        if (stop_) return;
        {
            std::lock_guard lock(mutex_);
            jobs_[i].pixels = std::move(pixels);
            jobs_[i].done = true;
        }
        ++painted_;
        ++uninstalled_;
        finished_.notify_all();
    }
}

void InkPictures::Install() {
    if (uninstalled_.load() == 0) return;
    std::lock_guard lock(mutex_);
    for (int i = 0; i < kInkPictureCount; ++i) {
        Job& job = jobs_[i];
        if (!job.done || sprites_[i]) continue;
        auto texture = std::make_shared<platform::Texture>(kInkSize, kInkSize);
        std::copy(job.pixels.begin(), job.pixels.end(), texture->pixels());
        job.pixels = {};
        job.cover = {};
        sprites_[i] = platform::Sprite::Create(std::move(texture), static_cast<float>(kInkSize));
        --uninstalled_;
    }
    // The painters' working memory is all freed once the last picture is in: give it back.
    if (painted_.load() == kInkPictureCount && uninstalled_.load() == 0) platform::ReturnFreedMemory();
}

std::shared_ptr<platform::Sprite> InkPictures::Take(InkPicture which, std::chrono::microseconds wait) {
    const auto i = static_cast<std::size_t>(which);
    Install();
    if (sprites_[i] || wait.count() == 0 || workers_.empty()) return sprites_[i];
    {
        std::unique_lock lock(mutex_);
        const auto painted = [&] { return jobs_[i].done; };
        if (wait.count() < 0) {
            finished_.wait(lock, painted);
        } else {
            finished_.wait_for(lock, wait, painted);
        }
    }
    Install();
    return sprites_[i];
}

// ---- Showing them ------------------------------------------------------------------------------

void InkPictureSlot::OnLateFrame() {
    if (!image) {
        SetEnabled(false);
        return;
    }
    // Shown already: a window waits a few milliseconds at most, an off-screen frame (drawn for a
    // screenshot, not for a person watching) waits for the picture to be there.
    std::chrono::microseconds wait{0};
    if (image->enabled() && image->object().activeInHierarchy()) {
        const auto* renderer = world().GetSystem<platform::RenderSystem>();
        wait =
            renderer != nullptr && renderer->windowed() ? kShownWaitInWindow : std::chrono::microseconds(-1);
    }
    if (auto sprite = InkPictures::Shared().Take(picture, wait)) {
        image->sprite = std::move(sprite);
        image->color = Color::White();
        SetEnabled(false);
    }
}

bool WorldDrawsInkPictures(const platform::World& world) {
    return world.GetSystem<platform::RenderSystem>() != nullptr;
}

void ShowInkPictureWhenPainted(platform::Image& image, InkPicture picture) {
    image.sprite = nullptr;
    image.color = Color::Clear();
    if (!WorldDrawsInkPictures(image.object().world())) return;
    InkPictures& pictures = InkPictures::Shared();
    if (auto sprite = pictures.Take(picture)) {
        image.sprite = std::move(sprite);
        image.color = Color::White();
        return;
    }
    pictures.Start();
    auto& slot = image.object().AddComponent<InkPictureSlot>();
    slot.picture = picture;
    slot.image = &image;
}

}  // namespace content
