/*
 * Picks the font face to draw text with by opening candidates through SDL_ttf and checking one
 * Chinese glyph. Resolve runs Search over the override and then the list, and keeps a copy of the
 * outcome for LastResolution. The settings, the warnings already given and that last outcome live
 * in function-local statics, built on first use. Changing a setting only clears the warnings; no
 * font is looked for again until the next Resolve.
 */
#include "platform/render/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

namespace {

std::optional<FontFace>& OverrideSlot() {
    static std::optional<FontFace> face;
    return face;
}

std::vector<FontFace>& SearchSlot() {
    static std::vector<FontFace> list = Fonts::DefaultSearchList();
    return list;
}

// What the search has warned about since the font settings last changed. Every text cache asks
// again; a machine without a Chinese font hears about it once.
std::vector<std::string>& SaidSlot() {
    static std::vector<std::string> said;
    return said;
}

std::optional<Fonts::Resolution>& LastSlot() {
    static std::optional<Fonts::Resolution> last;
    return last;
}

void WarnOnce(std::string text) {
    auto& said = SaidSlot();
    // The whole text is compared, so a warning that names another font, error or list of places
    // counts as new.
    if (std::find(said.begin(), said.end(), text) != said.end()) return;
    Log::Write(LogLevel::Warning, text);
    said.push_back(std::move(text));
}

enum class Probe { Missing, NoChinese, Chinese };

// Opens the face and checks that it draws 齐 (U+9F50), the first glyph of the game's name.
Probe ProbeFace(const FontFace& face) {
    // Any failure to open counts as Missing, including a file that exists but is not a font or
    // lacks the requested face.
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), 16, face.faceIndex);
    if (font == nullptr) return Probe::Missing;
    const bool chinese = TTF_GlyphIsProvided32(font, 0x9F50) != 0;
    TTF_CloseFont(font);
    return chinese ? Probe::Chinese : Probe::NoChinese;
}

std::string Describe(const FontFace& face) {
    return fmt::format("{} (face {})", face.path, face.faceIndex);
}

}  // namespace

void Fonts::SetOverride(std::string path, int faceIndex) {
    // With the warnings forgotten, the next search may report the same problem again under the new
    // settings.
    SaidSlot().clear();
    if (path.empty()) {
        OverrideSlot().reset();
    } else {
        OverrideSlot() = FontFace{std::move(path), faceIndex};
    }
}

const std::optional<FontFace>& Fonts::Override() {
    return OverrideSlot();
}

std::vector<FontFace> Fonts::DefaultSearchList() {
    // Order matters: the search stops at the first face with the Chinese glyph, so a later entry
    // counts only if the earlier ones fail that test.
    return {
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
        {"/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc", 2},
        {"/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc", 2},
        {"/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc", 2},
        {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0},
        {"/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc", 0},
        {"/usr/share/fonts/truetype/arphic/uming.ttc", 0},
        {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", 0},
        {"/system/fonts/NotoSansCJK-Regular.ttc", 2},
        {"/system/fonts/DroidSansFallback.ttf", 0},
        {"/System/Library/Fonts/PingFang.ttc", 0},
        {"/System/Library/Fonts/STHeiti Medium.ttc", 0},
        {"/Library/Fonts/Arial Unicode.ttf", 0},
        {"C:/Windows/Fonts/msyh.ttc", 0},
        {"C:/Windows/Fonts/simhei.ttf", 0},
        // Latin only: numbers and names still read, Chinese shows as boxes.
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
    };
}

void Fonts::SetSearchList(std::vector<FontFace> list) {
    SaidSlot().clear();
    SearchSlot() = std::move(list);
}

void Fonts::ResetSearchList() {
    SaidSlot().clear();
    SearchSlot() = DefaultSearchList();
}

const std::vector<FontFace>& Fonts::SearchList() {
    return SearchSlot();
}

const std::optional<Fonts::Resolution>& Fonts::LastResolution() {
    return LastSlot();
}

Fonts::Resolution Fonts::Resolve() {
    Resolution result = Search();
    LastSlot() = result;
    return result;
}

Fonts::Resolution Fonts::Search() {
    Resolution result;
    // An override that opens wins even without Chinese glyphs; the list is then not consulted,
    // though it may hold a face that has them.
    if (const auto& chosen = Override()) {
        result.tried.push_back(Describe(*chosen));
        const Probe probe = ProbeFace(*chosen);
        if (probe != Probe::Missing) {
            result.face = *chosen;
            result.hasChinese = probe == Probe::Chinese;
            if (!result.hasChinese) {
                WarnOnce(fmt::format("font {} has no Chinese glyphs; Chinese text will show as boxes",
                                     Describe(*chosen)));
            }
            return result;
        }
        // TTF_GetError still describes the failed open here, since ProbeFace makes no further
        // SDL_ttf call after it.
        WarnOnce(fmt::format("font {} cannot be opened ({}); looking in the known places", Describe(*chosen),
                             TTF_GetError()));
    }

    std::optional<FontFace> latinOnly;
    for (const FontFace& face : SearchList()) {
        result.tried.push_back(Describe(face));
        const Probe probe = ProbeFace(face);
        if (probe == Probe::Chinese) {
            result.face = face;
            result.hasChinese = true;
            return result;
        }
        // Only the first such face is kept. If A lacks the glyph, B is missing and C has it, C is
        // returned; without C the result is A with hasChinese left false.
        if (probe == Probe::NoChinese && !latinOnly) latinOnly = face;
    }

    // Includes an override that failed to open, as it was added to tried first; the string is
    // empty only with no override and an empty list.
    const std::string searched = fmt::format("{}", fmt::join(result.tried, ", "));
    if (latinOnly) {
        result.face = latinOnly;
        WarnOnce(
            fmt::format("no Chinese font found (searched: {}); using {}, Chinese text will show as boxes. "
                        "Install fonts-wqy-microhei or pass --font FILE",
                        searched, Describe(*latinOnly)));
    } else {
        WarnOnce(
            fmt::format("no usable font found (searched: {}); drawing text with the built-in bitmap font. "
                        "Install fonts-wqy-microhei or pass --font FILE",
                        searched.empty() ? std::string("nothing") : searched));
    }
    return result;
}

}  // namespace platform
