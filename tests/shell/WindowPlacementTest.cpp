// The window's place, size and fullscreen state kept across runs: stored, read back, and used to
// open the next window, which falls back to the middle of the display when its place is on none.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/SettingsStore.h"
#include "platform/render/RenderSystem.h"
#include "shell/DisplaySettings.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Opens real windows through the renderer, so these tests need a display that SDL can use.
class WindowPlacementTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        fs::remove_all(dir);
        platform::SettingsStore::Instance().Open(dir);
    }
    void TearDown() override {
        platform::SettingsStore::Instance().Close();
        fs::remove_all(dir);
    }
    // An empty x or y leaves the position to the renderer. The EXPECT does not stop the test, so
    // on failure a null pointer is returned and each caller has to ASSERT on it before use.
    std::unique_ptr<platform::RenderSystem> OpenWindow(std::optional<int> x, std::optional<int> y, int w,
                                                       int h) {
        platform::RenderOptions options;
        options.mode = platform::RenderOptions::Mode::Window;
        options.x = x;
        options.y = y;
        options.width = w;
        options.height = h;
        std::string error;
        auto renderer = platform::RenderSystem::Create(world, options, error);
        EXPECT_NE(renderer, nullptr) << error;
        return renderer;
    }

    // The process id alone is enough to keep parallel processes apart; tests within one process
    // run one after another, and each empties the folder first.
    fs::path dir = fs::path(::testing::TempDir()) / ("qitian-window-" + std::to_string(::getpid()));
};

TEST_F(WindowPlacementTest, APlacementStoredIsReadBackAndAnUnusableOneIsNot) {
    EXPECT_FALSE(StoredDisplaySettings().placementKnown);
    // A negative coordinate is valid, as a display may lie above or to the left of the main one.
    StoreWindowPlacement(40, -20, 1600, 900);
    DisplaySettings read = StoredDisplaySettings();
    ASSERT_TRUE(read.placementKnown);
    EXPECT_EQ(read.windowX, 40);
    EXPECT_EQ(read.windowY, -20);
    EXPECT_EQ(read.windowWidth, 1600);
    EXPECT_EQ(read.windowHeight, 900);

    auto& store = platform::SettingsStore::Instance();
    // One width for each way to be unusable: too small, not whole, negative and far too large.
    for (float bad : {100.0f, 1600.5f, -1600.0f, 1e9f}) {
        // A good placement is written again each time, so the width is the only thing wrong and
        // one bad value is enough to reject the whole placement.
        StoreWindowPlacement(40, 20, 1600, 900);
        store.SetFloat(kWindowWidthKey, bad);
        EXPECT_FALSE(StoredDisplaySettings().placementKnown) << bad;
    }
}

TEST_F(WindowPlacementTest, TheWindowOpensWhereItWasAndIsRememberedThere) {
    auto renderer = OpenWindow(100, 60, 640, 360);
    ASSERT_NE(renderer, nullptr);
    platform::RenderSystem::Placement p;
    ASSERT_TRUE(renderer->windowedPlacement(p));
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 60);
    EXPECT_EQ(p.width, 640);
    EXPECT_EQ(p.height, 360);

    // Needs the live window, so it comes before the renderer is released.
    RememberWindow(*renderer);
    renderer.reset();
    // Read as the next run reads it: from the file.
    platform::SettingsStore::Instance().Close();
    platform::SettingsStore::Instance().Open(dir);
    const DisplaySettings read = StoredDisplaySettings();
    ASSERT_TRUE(read.placementKnown);
    EXPECT_EQ(read.windowX, 100);
    EXPECT_EQ(read.windowY, 60);
    EXPECT_EQ(read.windowWidth, 640);
    EXPECT_EQ(read.windowHeight, 360);
    EXPECT_FALSE(read.fullscreen);
}

// While fullscreen, the remembered size must stay the 640 x 360 of the plain window and not become
// the display's, or leaving fullscreen in the next run would have no proper window to return to.
TEST_F(WindowPlacementTest, FullscreenIsRememberedWithThePlainWindowToComeBackTo) {
    auto renderer = OpenWindow(100, 60, 640, 360);
    ASSERT_NE(renderer, nullptr);
    renderer->SetFullscreen(true);
    ASSERT_TRUE(renderer->fullscreen());
    RememberWindow(*renderer);
    const DisplaySettings read = StoredDisplaySettings();
    EXPECT_TRUE(read.fullscreen);
    ASSERT_TRUE(read.placementKnown);
    EXPECT_EQ(read.windowWidth, 640);
    EXPECT_EQ(read.windowHeight, 360);
}

TEST_F(WindowPlacementTest, APlaceOnNoDisplayOpensCentred) {
    SDL_Rect display{};
    // A window opened without a position shows where the renderer centres one of this size, which
    // serves as the reference below.
    auto probe = OpenWindow(std::nullopt, std::nullopt, 640, 360);
    ASSERT_NE(probe, nullptr);
    // Asked while the probe window is open, because SDL can report display bounds only with its
    // video part running.
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    platform::RenderSystem::Placement centred;
    ASSERT_TRUE(probe->windowedPlacement(centred));
    probe.reset();

    // 4000 beyond the right edge of display 0: on a display 1920 wide at 0 that is x = 5920.
    auto renderer = OpenWindow(display.x + display.w + 4000, display.y + 50, 640, 360);
    ASSERT_NE(renderer, nullptr);
    platform::RenderSystem::Placement p;
    ASSERT_TRUE(renderer->windowedPlacement(p));
    EXPECT_EQ(p.x, centred.x);
    EXPECT_EQ(p.y, centred.y);
    // Ties the reference itself to the display: at 1920 wide, (1920 - 640) / 2 = 640. Only x is
    // worked out this way; y is compared with the probe's alone.
    EXPECT_EQ(p.x, display.x + (display.w - 640) / 2);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ToggleCase {
    const char* name;
    SDL_Scancode key;
    Uint16 mod;
    Uint8 repeat;
    bool toggles;
};

class FullscreenToggleKeys : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(FullscreenToggleKeys, F11AndAltEnterToggleAndNothingElseDoes) {
    const ToggleCase& c = GetParam();
    // Zeroed first, so the fields not set below hold no stray values.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = c.key;
    e.key.keysym.mod = c.mod;
    e.key.repeat = c.repeat;
    EXPECT_EQ(platform::RenderSystem::IsFullscreenToggle(e), c.toggles);
}

// Either Alt works with either Enter key, while Enter alone or with Ctrl does not. The repeat case
// matters because a held key sends further key-down events, which would otherwise keep flipping
// the window in and out of fullscreen.
INSTANTIATE_TEST_SUITE_P(
    Keys, FullscreenToggleKeys,
    ::testing::Values(ToggleCase{"F11", SDL_SCANCODE_F11, KMOD_NONE, 0, true},
                      ToggleCase{"LeftAltEnter", SDL_SCANCODE_RETURN, KMOD_LALT, 0, true},
                      ToggleCase{"RightAltKeypadEnter", SDL_SCANCODE_KP_ENTER, KMOD_RALT, 0, true},
                      ToggleCase{"EnterAlone", SDL_SCANCODE_RETURN, KMOD_NONE, 0, false},
                      ToggleCase{"CtrlEnter", SDL_SCANCODE_RETURN, KMOD_LCTRL, 0, false},
                      ToggleCase{"F11Repeating", SDL_SCANCODE_F11, KMOD_NONE, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
