#pragma once
// The font of last resort, built into the program: 5 x 7 pixel glyphs for ASCII letters (lower case
// drawn as capitals), digits and punctuation, and a hollow box for every other character, so that a
// machine without any font still shows scores, timers and the shape of every label.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/render/Texture.h"

namespace platform {

class BitmapFont {
  public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kCellWidth = 6;   // glyph and a column of space
    static constexpr int kCellHeight = 9;  // glyph, a descender row and a row of space

    // The integer scale that makes a line about `pixelSize` tall.
    static int ScaleFor(int pixelSize);
    // Size in pixels of `text` (UTF-8, '\n' starts a line) at that scale.
    static void Measure(std::string_view text, int pixelSize, int& width, int& height);
    // White glyphs on transparent pixels.
    static std::shared_ptr<Texture> Render(std::string_view text, int pixelSize);
    // Whether a codepoint has a real glyph (others draw as boxes).
    static bool HasGlyph(char32_t codepoint);
};

// Decodes one UTF-8 character at `pos` and advances it; malformed bytes decode as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& pos);

}  // namespace platform
