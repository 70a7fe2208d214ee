#pragma once
// Where the game's font comes from. Chinese text needs a CJK font, which is looked for at run time
// in a list of known places (Debian's WenQuanYi Micro Hei first, then Noto Sans CJK and the usual
// desktop and phone locations); `--font FILE` puts a file of the player's choice in front of them.
// Resolve() needs SDL_ttf to be initialised (TextCache does that).

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FontFace {
    std::string path;
    int faceIndex = 0;  // the face inside a .ttc collection
    bool operator==(const FontFace&) const = default;
};

class Fonts {
  public:
    // A font file tried before every known place; an empty path removes the override.
    static void SetOverride(std::string path, int faceIndex = 0);
    static const std::optional<FontFace>& Override();

    // The known places, CJK fonts first and a Latin-only last resort at the end.
    static std::vector<FontFace> DefaultSearchList();
    // Replaces the known places (a port to another system, or a test); an empty list searches nothing.
    static void SetSearchList(std::vector<FontFace> list);
    static void ResetSearchList();
    static const std::vector<FontFace>& SearchList();

    struct Resolution {
        std::optional<FontFace> face;  // none: no usable font at all
        bool hasChinese = false;       // the face has glyphs for Chinese text
        std::vector<std::string> tried;
    };
    // The override if it opens, else the first known face with Chinese glyphs, else the first that
    // opens at all. Logs a warning naming every place tried when it has to settle for less; the
    // same warning is not repeated until the override or the known places change.
    static Resolution Resolve();
    // What the last Resolve() found, or nothing before the first (a window's text cache resolves
    // when the window opens).
    static const std::optional<Resolution>& LastResolution();

  private:
    static Resolution Search();
};

}  // namespace platform
