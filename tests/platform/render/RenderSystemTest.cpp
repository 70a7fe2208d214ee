/*
 * Runs whole frames through the render system and checks the pixels that come out along with the
 * counters it keeps. Tests put shapes or textured quads into a world, draw with Frame() or Step(),
 * and only then read, because pixels and figures belong to the last frame. The off-screen tests
 * share the fixture's 200 x 100 frame, while the window tests need SDL's dummy video driver and
 * are skipped without it. The remaining tests create a render system of their own to look at its
 * default size, its error text and its first-frame log line.
 */
#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

using testing::Brightness;
using testing::RenderTest;

// The name alone tells the files apart, so each test passes its own and removes the file when it
// is done.
std::string TempPng(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("qitian-render-") + name + ".png"))
        .string();
}

// Reads the file afresh and converts it to ARGB8888, so a pixel is one 32-bit value whatever
// format the PNG was decoded to. A file that cannot be loaded gives a default Rgba8. The
// coordinates are not checked, so they must lie inside the picture.
Rgba8 PngPixel(const std::string& path, int x, int y) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    Rgba8 out;
    // Rows lie pitch bytes apart, which may be more than four times the width, so the row is found
    // in bytes and only then indexed by x in whole pixels.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    SDL_GetRGBA(reinterpret_cast<const std::uint32_t*>(row)[x], s->format, &out.r, &out.g, &out.b, &out.a);
    SDL_FreeSurface(s);
    return out;
}

// A screen-space quad with a texture (0: untextured), as sprites and pictures hand them in.
class TexturedQuad : public Renderer {
  public:
    TextureId texture = 0;
    Rect rect{0, 0, 10, 10};
    Color tint = Color::White();
    BlendMode blend = BlendMode::Alpha;

  protected:
    // The tint goes through pass.Shade, so whatever the pass does to colours reaches the quad as
    // well.
    void Draw(DrawContext& ctx, const DrawPass& pass) override {
        const Color c = pass.Shade(tint);
        // The corners go round the rect while the texture coordinates run from 0 to 1 along each
        // side, stretching the whole texture over it. For {2, 2, 10, 10}, a is (2, 2) and d, the
        // opposite corner, is (12, 12).
        const Vertex a{{rect.x, rect.y}, c, {0, 0}}, b{{rect.x + rect.width, rect.y}, c, {1, 0}},
            d{{rect.x + rect.width, rect.y + rect.height}, c, {1, 1}},
            e{{rect.x, rect.y + rect.height}, c, {0, 1}};
        // Begin sets the order, space, blending and texture for the triangles after it, so it has
        // to come first. The two triangles share the diagonal from a to d, and a quad therefore
        // counts as two in the figures.
        ctx.list.Begin(sortingOrder, DrawSpace::Screen, blend, texture);
        ctx.list.AddTriangle(a, b, d);
        ctx.list.AddTriangle(a, d, e);
    }
};

// A TexturedQuad stores only the id, so the test must hold on to the returned pointer for as long
// as frames draw with it.
std::shared_ptr<Texture> Solid(Color c) {
    auto t = std::make_shared<Texture>(4, 4);
    t->Fill(c);
    t->MarkDirty();
    return t;
}

class RenderSystemTest : public RenderTest {
  protected:
    // The rect is in screen space, unlike the one Box() takes: {0, 0, 200, 100} here covers the
    // whole frame.
    TexturedQuad& Quad(TextureId texture, Rect r, int order = 0) {
        auto& q = tw.Create("quad").AddComponent<TexturedQuad>();
        q.texture = texture;
        q.rect = r;
        q.sortingOrder = order;
        return q;
    }
    // The rect is in world units around the origin: {-10, -10, 20, 20} covers pixels 90 to 110
    // across and 40 to 60 down.
    ShapeRenderer& Box(Rect r, Color c, int order = 0) {
        auto& s = tw.Create("box").AddComponent<ShapeRenderer>();
        s.AddRect(r, c);
        s.sortingOrder = order;
        return s;
    }
};

// (199, 99) is the last pixel of the frame and (200, 0) lies one column past it. Reading outside
// gives a default Rgba8 instead of failing.
TEST_F(RenderSystemTest, OffscreenFrameHasTheConfiguredSizeAndBackground) {
    EXPECT_FALSE(render->windowed());
    EXPECT_EQ(render->width(), 200);
    EXPECT_EQ(render->height(), 100);
    render->background = Color::Hex(0x204060);
    Frame();
    EXPECT_EQ(render->ReadPixel(0, 0), (Rgba8{0x20, 0x40, 0x60, 255}));
    EXPECT_EQ(render->ReadPixel(199, 99), (Rgba8{0x20, 0x40, 0x60, 255}));
    EXPECT_EQ(render->ReadPixel(200, 0), Rgba8{}) << "outside the frame";
}

// Does without the fixture, which sets a size of its own and would hide the defaults.
TEST(RenderSystemDefaults, OffscreenDefaultsTo1280x720) {
    testing::TestWorld tw;
    std::string error;
    auto system = RenderSystem::Create(tw.world, RenderOptions{}, error);
    ASSERT_NE(system, nullptr) << error;
    EXPECT_EQ(system->width(), 1280);
    EXPECT_EQ(system->height(), 720);
}

TEST_F(RenderSystemTest, WorldAndScreenSpaceShareTheFrame) {
    Box({-10, -10, 20, 20}, Color::Hex(0xFF0000));
    Frame();
    EXPECT_EQ(render->ReadPixel(100, 50), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(render->ReadPixel(100, 35), (Rgba8{0, 0, 0, 255}));
    // With the camera at x = 20 a world x lands on pixel 100 + x - 20, so the box moves from
    // pixels 90 to 110 to pixels 70 to 90, with its centre at 80.
    render->fallbackCamera.position = {20, 0};
    Frame();
    EXPECT_EQ(render->ReadPixel(80, 50), (Rgba8{255, 0, 0, 255})) << "the camera moved right, the world left";
}

// The third box has another sorting order and still joins the call, since nothing of another kind
// is drawn between them. Each box remains a batch of its own and brings two triangles, which makes
// six.
TEST_F(RenderSystemTest, ConsecutiveBatchesOfOneKindAreOneDrawCall) {
    Box({-40, -5, 10, 10}, Color::White());
    Box({0, -5, 10, 10}, Color::White());
    Box({30, -5, 10, 10}, Color::White(), 3);
    Frame();
    EXPECT_EQ(render->lastStats().batches, 3);
    EXPECT_EQ(render->lastStats().drawCalls, 1);
    EXPECT_EQ(render->lastStats().triangles, 6);
}

// Consecutive quads of one texture and blending go in one SDL_RenderGeometry call; a change of
// texture or blending starts the next.
TEST_F(RenderSystemTest, DrawCallsFollowTextureAndBlendChanges) {
    const auto red = Solid(Color::Hex(0xFF0000)), blue = Solid(Color::Hex(0x0000FF));
    struct Case {
        const char* name;
        std::vector<std::pair<TextureId, BlendMode>> quads;
        int calls;
    };
    // Only neighbours are joined: red, blue, red stays at three calls although the first and the
    // last match, because joining them would change what is drawn over what.
    const Case cases[] = {
        {"two quads of one texture", {{red->id(), BlendMode::Alpha}, {red->id(), BlendMode::Alpha}}, 1},
        {"a texture change", {{red->id(), BlendMode::Alpha}, {blue->id(), BlendMode::Alpha}}, 2},
        {"back and forth",
         {{red->id(), BlendMode::Alpha}, {blue->id(), BlendMode::Alpha}, {red->id(), BlendMode::Alpha}},
         3},
        {"a blending change", {{red->id(), BlendMode::Alpha}, {red->id(), BlendMode::Additive}}, 2},
        {"untextured then textured", {{0, BlendMode::Alpha}, {red->id(), BlendMode::Alpha}}, 2},
    };
    for (const Case& c : cases) {
        std::vector<Object*> made;
        // Quads start at 2, 22 and 42 and are 10 wide, so they never overlap.
        float x = 2;
        for (const auto& [texture, blend] : c.quads) {
            auto& q = Quad(texture, {x, 2, 10, 10});
            q.blend = blend;
            made.push_back(&q.object());
            x += 20;
        }
        Frame();
        EXPECT_EQ(render->lastStats().drawCalls, c.calls) << c.name;
        EXPECT_EQ(render->lastStats().triangles, 2 * static_cast<int>(c.quads.size())) << c.name;
        // The quads of a finished case are switched off, otherwise the next case would count them
        // too.
        for (Object* o : made)
            o->SetActive(false);
        Frame();
    }
}

// A fully transparent layer (a faded-out flash, a panel hidden by its alpha) is not drawn at all,
// and does not split the calls around it.
TEST_F(RenderSystemTest, InvisibleBatchesAreLeftOut) {
    const auto red = Solid(Color::Hex(0xFF0000));
    Box({-90, -5, 10, 10}, Color::Hex(0x00FF00));
    // Lies between the two boxes in sorting order and has a texture they lack. If it were kept it
    // would split them into three calls, which is what happens further down once its alpha is 1.
    auto& hidden = Quad(red->id(), {0, 0, 200, 100}, 1);
    hidden.tint = Color(1, 1, 1, 0);
    Box({60, -5, 10, 10}, Color::Hex(0x00FF00), 2);
    Frame();
    EXPECT_EQ(render->lastStats().batches, 2);
    EXPECT_EQ(render->lastStats().drawCalls, 1);
    EXPECT_EQ(render->ReadPixel(100, 50), (Rgba8{0, 0, 0, 255})) << "nothing of the hidden layer";
    hidden.tint = Color(1, 1, 1, 1);
    Frame();
    EXPECT_EQ(render->lastStats().drawCalls, 3);
    EXPECT_EQ(render->ReadPixel(100, 50), (Rgba8{255, 0, 0, 255}));
}

// An opaque fill over the whole frame hides every layer under it: those are not drawn.
TEST_F(RenderSystemTest, LayersUnderAFullFrameFillAreNotDrawn) {
    Box({-10, -10, 20, 20}, Color::Hex(0xFF0000), 0);
    auto& fill = tw.Create("fill").AddComponent<ShapeRenderer>();
    // World -100 to 100 by -50 to 50 is exactly the 200 x 100 frame; a smaller fill would leave
    // part of the lower layers in sight.
    fill.AddRect({-100, -50, 200, 100}, Color::Hex(0x203040));
    fill.sortingOrder = 5;
    Box({40, -5, 10, 10}, Color::Hex(0x00FF00), 6);
    Frame();
    // Of the three layers only the red box lies under the fill; the green one has the higher order
    // 6 and is still drawn.
    EXPECT_EQ(render->lastStats().batches, 2);
    EXPECT_EQ(render->ReadPixel(100, 50), (Rgba8{0x20, 0x30, 0x40, 255}));
    EXPECT_EQ(render->ReadPixel(145, 50), (Rgba8{0, 255, 0, 255}));
    // See-through, it hides nothing.
    fill.color = Color(1, 1, 1, 0.5f);
    Frame();
    EXPECT_EQ(render->lastStats().batches, 3);
    // Half of the fill's red 0x20 plus half of the box's 255 is about 143, well over 0x40, so the
    // red box shows through.
    EXPECT_GT(render->ReadPixel(100, 50).r, 0x40);
}

// A frame the same as the one shown is neither drawn nor presented; any change in what is drawn,
// in a texture's pixels or in the background draws again, and so does a redraw request.
TEST_F(RenderSystemTest, AnUnchangedFrameIsNotDrawnAgain) {
    auto& box = Box({-10, -10, 20, 20}, Color::Hex(0xFF0000));
    const auto picture = Solid(Color::Hex(0x0000FF));
    Quad(picture->id(), {2, 2, 10, 10}, 1);
    Frame();
    // Taken after the first frame, which has to be drawn, so the next two frames must leave it as
    // it is and count as repeated.
    const std::int64_t drawn = render->framesDrawn();
    Frame();
    Frame();
    EXPECT_EQ(render->framesDrawn(), drawn);
    EXPECT_EQ(render->framesRepeated(), 2);
    EXPECT_EQ(render->ReadPixel(100, 50), (Rgba8{255, 0, 0, 255})) << "the shown frame stays";
    EXPECT_EQ(render->lastStats().drawCalls, 2) << "the figures of the frame it repeats";

    struct Change {
        const char* name;
        std::function<void()> make;
    };
    // The changes are not undone, so they add up from one to the next. The colour moves by the
    // smallest step an 8-bit channel can show, and the redraw request alters nothing in the
    // picture yet must still cause a drawing.
    const Change changes[] = {
        {"a colour one step off", [&] { box.color = Color(254.0f / 255.0f, 1, 1, 1); }},
        {"a pixel of a texture",
         [&] {
             picture->SetPixel(0, 0, Color::Hex(0x00FF00));
             picture->MarkDirty();
         }},
        {"the camera",
         [&] {
             render->fallbackCamera.position = {1, 0};
         }},
        {"the background", [&] { render->background = Color::Hex(0x101010); }},
        {"a redraw request", [&] { render->RequestRedraw(); }},
    };
    for (const Change& change : changes) {
        const std::int64_t before = render->framesDrawn();
        change.make();
        Frame();
        EXPECT_EQ(render->framesDrawn(), before + 1) << change.name;
        // A second frame with nothing altered shows that a change, or a request, is used up by one
        // drawing.
        Frame();
        EXPECT_EQ(render->framesDrawn(), before + 1) << change.name << ", then unchanged again";
    }
    // (1, 1) lies just outside the quad, which starts at (2, 2), and away from the box, so it
    // shows the background.
    EXPECT_EQ(render->ReadPixel(1, 1), (Rgba8{0x10, 0x10, 0x10, 255})) << "the last change is on show";
}

// In a window shapes sample the glyph atlas's white block, so shapes and text between them are
// one call; the shapes keep their colours.
TEST_F(RenderSystemTest, ShapesCanShareTheTextsDrawCall) {
    render->shapesJoinText = true;
    // Laying out a glyph is the way to the atlas's texture id. A plain quad with that texture then
    // takes the place of text between the two boxes.
    const TextureId atlas = render->text().Layout("8", 20).quads.at(0).texture;
    Box({-90, -5, 10, 10}, Color::Hex(0x3366CC));
    Quad(atlas, {60, 10, 10, 10}, 1);
    Box({40, -5, 10, 10}, Color::Hex(0xCC6633), 2);
    Frame();
    EXPECT_EQ(render->lastStats().drawCalls, 1);
    // The boxes cover world x from -90 to -80 and from 40 to 50, so pixels 15 and 145 are their
    // middles.
    const Rgba8 left = render->ReadPixel(15, 50), right = render->ReadPixel(145, 50);
    // Sampling the atlas multiplies the shape's colour by a texel, so a difference of one step is
    // allowed for rounding.
    EXPECT_NEAR(left.r, 0x33, 1);
    EXPECT_NEAR(left.g, 0x66, 1);
    EXPECT_NEAR(left.b, 0xCC, 1);
    EXPECT_NEAR(right.r, 0xCC, 1);
    EXPECT_NEAR(right.b, 0x33, 1);
    render->shapesJoinText = false;
    // Nothing but the switch has changed. Untextured, atlas, untextured now makes three calls, so
    // the frame was drawn anew and its figures are not the repeated ones.
    Frame();
    EXPECT_EQ(render->lastStats().drawCalls, 3);
}

TEST_F(RenderSystemTest, ScreenshotWritesAPngThatReloadsWithTheSamePixels) {
    Box({-10, -10, 20, 20}, Color::Hex(0x33CC66));
    Frame();
    const std::string path = TempPng("offscreen");
    ASSERT_TRUE(render->SaveScreenshot(path));
    // Compared with the frame and also with the fixed colour, so the test cannot pass on two
    // readings that are wrong in the same way. (5, 5) adds a pixel of the background.
    EXPECT_EQ(PngPixel(path, 100, 50), render->ReadPixel(100, 50));
    EXPECT_EQ(PngPixel(path, 100, 50), (Rgba8{0x33, 0xCC, 0x66, 255}));
    EXPECT_EQ(PngPixel(path, 5, 5), render->ReadPixel(5, 5));
    std::filesystem::remove(path);
}

// A failed write is reported twice: by the return value, and by a warning that names the path.
TEST_F(RenderSystemTest, ScreenshotToAnUnwritablePlaceFails) {
    Frame();
    EXPECT_FALSE(render->SaveScreenshot("/nonexistent-dir/shot.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "/nonexistent-dir/shot.png"));
}

// A window under SDL's dummy video driver: the same path, read back from the window.
class WindowModeTest : public testing::WorldTest {
  protected:
    void SetUp() override {
        // The variable must name the dummy driver outright; if it is unset, SDL picks a driver
        // itself and could open a real window. Skipping here also keeps the test body from
        // running, so it never meets a null render.
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (driver == nullptr || std::string(driver) != "dummy")
            GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
        RenderOptions options;
        options.mode = RenderOptions::Mode::Window;
        options.width = 160;
        options.height = 90;
        options.vsync = false;
        std::string error;
        auto system = RenderSystem::Create(world, options, error);
        ASSERT_NE(system, nullptr) << error;
        render = &world.AddSystem(std::move(system));
        // Half of the 90 pixel height, so one world unit is again one pixel: world (x, y) lands on
        // pixel (80 + x, 45 - y).
        render->fallbackCamera.orthographicSize = 45.0f;
    }
    RenderSystem* render = nullptr;
};

TEST_F(WindowModeTest, DrawsPresentsAndScreenshots) {
    EXPECT_TRUE(render->windowed());
    auto& s = tw.Create("box").AddComponent<ShapeRenderer>();
    s.AddRect({-5, -5, 10, 10}, Color::Hex(0xE3B341));
    Step();
    EXPECT_EQ(render->ReadPixel(80, 45), (Rgba8{0xE3, 0xB3, 0x41, 255}));
    const std::string path = TempPng("window");
    ASSERT_TRUE(render->SaveScreenshot(path));
    EXPECT_EQ(PngPixel(path, 80, 45), (Rgba8{0xE3, 0xB3, 0x41, 255}));
    EXPECT_EQ(PngPixel(path, 2, 2), render->ReadPixel(2, 2));
    std::filesystem::remove(path);
}

// What the window shows, read from the window itself (the dummy driver keeps its pixels), not from
// a frame drawn again for the reading.
Rgba8 ShownPixel(int x, int y) {
    // Windows closed by earlier tests leave ids that find nothing, so the first id from 1 to 63
    // that still has a window is taken. This relies on the test having only one window open.
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 64 && window == nullptr; ++id)
        window = SDL_GetWindowFromID(id);
    SDL_Surface* shown = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    // No window or no surface gives a default Rgba8, whose alpha cannot match the opaque colours
    // the tests expect.
    if (shown == nullptr) return {};
    SDL_LockSurface(shown);
    const auto* row =
        static_cast<const std::uint8_t*>(shown->pixels) + static_cast<std::ptrdiff_t>(y) * shown->pitch;
    const std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
    SDL_UnlockSurface(shown);
    Rgba8 out;
    SDL_GetRGBA(value, shown->format, &out.r, &out.g, &out.b, &out.a);
    // Alpha says nothing about what a window shows, so it is fixed and comparisons rest on the
    // colour alone.
    out.a = 255;
    return out;
}

// A small change (a paused battle's running clock) is drawn again in its part of the window alone:
// the part shows the change, the rest of the window still shows the frame before it.
TEST_F(WindowModeTest, ASmallChangeIsDrawnInItsPartAndTheRestStays) {
    render->background = Color::Hex(0x101010);
    auto& field = tw.Create("field").AddComponent<ShapeRenderer>();
    field.AddRect({-70, -40, 140, 30}, Color::Hex(0x3060A0));  // the lower third of the window
    auto& mark = tw.Create("mark").AddComponent<ShapeRenderer>();
    // Covers pixels 20 to 26 across and 9 to 15 down, with (23, 12) in the middle.
    mark.AddRect({-60, 30, 6, 6}, Color::Hex(0xE3B341));  // a small mark near the top left
    Step();
    ASSERT_EQ(ShownPixel(23, 12), (Rgba8{0xE3, 0xB3, 0x41, 255}));

    for (int i = 0; i < 3; ++i) {  // the first small change draws the whole frame onto the canvas
        // Three moves of 2 bring the mark from pixels 20 to 26 to pixels 26 to 32. Pixel 30 is
        // then inside it, and pixel 22, once covered, must be background again.
        mark.transform().localPosition.x += 2.0f;
        Step();
    }
    // Of the three steps the first draws the whole frame, which leaves two that can be partial.
    EXPECT_GE(render->framesPartlyDrawn(), 2);
    EXPECT_EQ(ShownPixel(30, 12), (Rgba8{0xE3, 0xB3, 0x41, 255})) << "the mark where it is now";
    EXPECT_EQ(ShownPixel(22, 12), (Rgba8{0x10, 0x10, 0x10, 255})) << "and not where it was";
    EXPECT_EQ(ShownPixel(80, 75), (Rgba8{0x30, 0x60, 0xA0, 255})) << "the rest of the frame stays";
    EXPECT_EQ(ShownPixel(150, 5), (Rgba8{0x10, 0x10, 0x10, 255}));

    const std::int64_t partly = render->framesPartlyDrawn();
    // The field is 140 x 30 pixels and moves up by 5, to rows 50 to 80, so row 70 still lies in
    // it. The count of partial frames must stay put.
    field.transform().localPosition.y += 5.0f;  // a large change: the whole frame
    Step();
    EXPECT_EQ(render->framesPartlyDrawn(), partly);
    EXPECT_EQ(ShownPixel(80, 70), (Rgba8{0x30, 0x60, 0xA0, 255}));
}

TEST_F(WindowModeTest, F11TogglesFullscreen) {
    EXPECT_FALSE(render->fullscreen());
    // The key press goes through SDL's own queue, as a real one would, and takes effect when
    // Step() handles events.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&e);
    Step();
    EXPECT_TRUE(render->fullscreen());
    render->SetFullscreen(false);
    EXPECT_FALSE(render->fullscreen());
    // The queue belongs to the whole process, so events left over from the switch are dropped
    // before another test can receive them.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// Sets environment variables for one scope and restores them after.
class ScopedEnv {
  public:
    // A null value removes the variable. The old state is saved before the change and copied into
    // a string, because the pointer from getenv may not outlive a later setenv.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old != nullptr, old ? old : ""});
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // Goes backwards so that a name set twice ends at its first value: with A at 1, setting 2
        // and then 3 saves 1 and 2, and restoring 2 before 1 leaves 1.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had) {
                setenv(it->name.c_str(), it->value.c_str(), 1);
            } else {
                unsetenv(it->name.c_str());
            }
        }
    }

  private:
    struct Saved {
        std::string name;
        // Tells a variable that was not set from one set to an empty string, which the value alone
        // cannot do.
        bool had;
        std::string value;
    };
    std::vector<Saved> saved_;
};

// Gives the error text, or "opened on" and the driver's name if a window did open, so one string
// covers both outcomes. The environment has to be prepared before the call.
std::string WindowError() {
    testing::TestWorld tw;
    RenderOptions options;
    options.mode = RenderOptions::Mode::Window;
    std::string error;
    auto system = RenderSystem::Create(tw.world, options, error);
    return system ? std::string("opened on ") + system->driverName() : error;
}

TEST(RenderSystemWindow, UnknownVideoDriverIsAClearErrorNotAnExit) {
    ScopedEnv env;
    env.Set("SDL_VIDEODRIVER", "no-such-display");
    const std::string error = WindowError();
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    // The message must also point to the option that works without a display.
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

TEST(RenderSystemWindow, NoDisplayRefusesAnInvisibleWindow) {
    ScopedEnv env;
    // With no driver named SDL chooses one itself, and clearing the other two leaves X11 and
    // Wayland without a display to find.
    env.Set("SDL_VIDEODRIVER", nullptr);
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    const std::string error = WindowError();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test. A
    // machine where SDL finds a display by other means cannot show the refusal and is skipped.
    if (error.rfind("opened on", 0) == 0) GTEST_SKIP() << "this machine has a console display: " << error;
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

TEST(RenderSystemFirstFrame, IsLoggedOnceWithItsTimeWhenAskedAndNeverOtherwise) {
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked ? "asked" : "not asked");
        testing::TestWorld tw;
        // Each round has its own world, system and capture, so a line from the first round is not
        // counted in the second. The capture starts before Create and misses nothing from there
        // on.
        LogCapture log;
        RenderOptions options;
        options.width = 32;
        options.height = 16;
        options.logFirstFrame = asked;
        std::string error;
        auto system = RenderSystem::Create(tw.world, options, error);
        ASSERT_NE(system, nullptr) << error;
        tw.world.AddSystem(std::move(system));
        // Several frames, since one alone could not show that the line is not written again.
        for (int frame = 0; frame < 3; ++frame)
            tw.Step();
        int lines = 0;
        for (const LogLine& line : log.Lines()) {
            const std::string_view text = line.text;
            constexpr std::string_view kStart = "render: first frame drawn ";
            if (!text.starts_with(kStart)) continue;
            ++lines;
            EXPECT_EQ(line.level, LogLevel::Info);
            // stod reads the number right after the prefix and stops at the space: "0.25 s after"
            // gives 0.25. Without a number it throws, which fails the test.
            const double seconds = std::stod(std::string(text.substr(kStart.size())));
            EXPECT_GE(seconds, 0.0) << text;
            EXPECT_NE(text.find(" s after the process started"), std::string_view::npos) << text;
        }
        EXPECT_EQ(lines, asked ? 1 : 0);
    }
}

}  // namespace
}  // namespace platform
