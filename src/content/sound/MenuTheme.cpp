// The menus' calm theme: a slow pipa on the gong mode over the drone and a soft bass, the frame
// drum only brushed in the middle passes, no fills and no cymbals; a gong opens each return of the
// first phrase. It loops under the menu's clicks and fades out as a battle begins.
#include "content/sound/MusicKit.h"
#include "content/sound/SoundRecipe.h"

namespace content::sound {

namespace {

const ThemeScore& MenuScore() {
    static const ThemeScore score{
        .bpm = 64.0f,
        .tonicNote = 50.0f,  // D, as GuangZhi's theme, so the battle's music follows it naturally
        .lead = Lead::Pluck,
        .leadGain = 0.42f,
        .groove = "L.......T.......",
        .fillBar = "L.......T.......",
        .phrases = {{{{0, 2}, {2, 1}, {3, 1}, {4, 3}, {3, 1}, {2, 2}, {1, 1}, {0, 1}, {-1, 4}}, {0, 3, 2, 0}},
                    {{{4, 2}, {5, 2}, {4, 1}, {3, 1}, {2, 2}, {3, 1.5f}, {2, 0.5f}, {1, 2}, {0, 4}},
                     {3, 2, 1, 0}},
                    {{{7, 3}, {5, 1}, {4, 2}, {kRest, 1}, {3, 1}, {2, 2}, {4, 2}, {3, 4}}, {3, 0, 2, 3}}},
        .order = {{0, true, 0, 0, false},
                  {1, true, 0, 1, false},
                  {2, true, 0, 1, false},
                  {0, true, 1, 1, false},
                  {1, false, 0, 0, false}},
        .seed = 904,
    };
    return score;
}

}  // namespace

void AddMenuMusicRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({.name = "menu_theme",
                   .seconds = ThemeSeconds(MenuScore()),
                   .make = [](float s) { return RenderTheme(MenuScore(), s); },
                   .theme = true});
}

}  // namespace content::sound
