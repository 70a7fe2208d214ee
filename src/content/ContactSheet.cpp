/*
 * Draws a character's animation states into one still image. ListContactSheetCells flattens the
 * controller into blocks with their sample times, and RenderContactSheet checks and loads the
 * character, sizes the image from the number of blocks, fills a temporary World with panels,
 * labels and figures, then renders a single frame and saves it. PoseFor samples clips directly at
 * given times, so no animator has to run. Sheet coordinates start at the top left corner and y
 * goes negative downwards.
 */
#include "content/ContactSheet.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/CharacterAnimations.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipSampling.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Excerpt.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TextRenderer.h"

namespace content {
namespace {

// The sheet in world units (one figure is about 28 tall): blocks of four frames, three blocks a row.
constexpr int kFramesPerBlock = 4;
constexpr int kBlocksPerRow = 3;
constexpr float kFrameWidth = 40.0f;
// Four frames of 40 units make a block 160 units wide.
constexpr float kBlockWidth = kFrameWidth * kFramesPerBlock;
constexpr float kBlockGap = 8.0f;
constexpr float kRowHeight = 58.0f;
constexpr float kMargin = 6.0f;
constexpr float kLabelBand = 7.0f;
// Leaves 58 - 45 = 13 units of the row under the ground line, room for the time label 3 units
// below it and the open areas at 6.5.
constexpr float kGroundFromTop = 45.0f;
constexpr float kPixelsPerUnit = 3.2f;

constexpr platform::Color kBackground = platform::Color::Hex(0x101114);
constexpr platform::Color kPanel = platform::Color::Hex(0xD8D2C4);  // rice paper, so ink reads
constexpr platform::Color kGround = platform::Color::Hex(0x9C9484);
constexpr platform::Color kLabel = platform::Color::Hex(0xF2E6C8);
constexpr platform::Color kMoment = platform::Color::Hex(0x4A4438);
constexpr platform::Color kActive = platform::Color::Hex(0xC0301E);

std::string MomentLabel(float seconds, bool end) {
    return end ? fmt::format("{:.2f}s end", seconds) : fmt::format("{:.2f}s", seconds);
}

// The child objects whose windows are open at `seconds`, slash-joined.
std::string ActiveAreas(const platform::AnimatorController& controller, const platform::AnimationClip& clip,
                        float seconds) {
    std::string out;
    for (const platform::ActivationTrack& track : clip.active) {
        // Windows are half-open: one from 0.2 to 0.4 counts as open at 0.2 and closed at 0.4, so
        // two windows that touch never overlap.
        const bool open = std::any_of(track.windows.begin(), track.windows.end(),
                                      [&](platform::Vec2 w) { return seconds >= w.x && seconds < w.y; });
        if (!open) continue;
        if (!out.empty()) out += "  ";
        // A track stores its target as an index into the controller's list, which is why the
        // controller is passed along with the clip.
        out += controller.targets[static_cast<std::size_t>(track.target)];
    }
    return out;
}

platform::TextRenderer& AddText(platform::Object& parent, const std::string& text, platform::Vec2 at,
                                float lineHeight, platform::Color color, platform::Vec2 anchor) {
    platform::Object& o = parent.CreateChild("label");
    o.transform.localPosition = at;
    auto& t = o.AddComponent<platform::TextRenderer>();
    t.text = text;
    t.lineHeight = lineHeight;
    // Glyphs are made at 1.6 times their size on the sheet, rounded up: a line height of 3 gives 3
    // * 3.2 * 1.6 = 15.36, so 16 pixels.
    t.pixelSize = static_cast<int>(std::ceil(lineHeight * kPixelsPerUnit * 1.6f));
    t.anchor = anchor;
    t.color = color;
    t.sortingOrder = 50;
    return t;
}

// The pose the figure shows in a state of `layer` at `seconds`: the base layer's default state at
// its start underneath, and the state's own clip over the channels it drives.
void PoseFor(const platform::AnimatorController& controller, int layer, const platform::AnimationClip* clip,
             float seconds, platform::FigurePose& underlay, platform::FigurePose& scratch,
             platform::FigurePose& out) {
    // Needs a controller with a figure and at least one layer. RenderContactSheet checks the
    // figure, and a cell can only come from an existing layer.
    const platform::FigureDef& figure = *controller.figure;
    out = figure.MakePose();
    const platform::AnimatorLayer& base = controller.layers.front();
    const int baseClip =
        base.states.empty() ? -1 : base.states[static_cast<std::size_t>(base.defaultState)].clip;
    // Base layer states skip the underlay, so channels their clip does not drive stay as MakePose
    // left them rather than borrowing from the default state.
    if (layer > 0 && baseClip >= 0) {
        platform::SamplePose(controller.clips[static_cast<std::size_t>(baseClip)], figure, 0.0, underlay);
        out = underlay;
    }
    // A state without a clip shows the underlay alone, or the fresh pose on the base layer.
    if (clip == nullptr) return;
    platform::SamplePose(*clip, figure, seconds, scratch);
    for (std::size_t ch = 0; ch < out.channels.size(); ++ch) {
        // Copies just the channels the clip drives; copying all of them would wipe out the
        // underlay beneath an upper layer's partial clip.
        if (scratch.posed[ch]) {
            out.channels[ch] = scratch.channels[ch];
            out.posed[ch] = 1;
        }
    }
}

}  // namespace

std::vector<ContactSheetCell> ListContactSheetCells(const platform::AnimatorController& controller) {
    std::vector<ContactSheetCell> cells;
    for (std::size_t l = 0; l < controller.layers.size(); ++l) {
        const platform::AnimatorLayer& layer = controller.layers[l];
        for (const platform::AnimatorState& state : layer.states) {
            ContactSheetCell cell;
            cell.layer = static_cast<int>(l);
            cell.layerName = layer.name;
            cell.state = state.name;
            // A state name may recur on another layer, so upper layers add theirs: a state "Hit"
            // on layer 1 named "Arms" reads "Hit  [layer 1 Arms]".
            cell.label = l == 0 ? state.name : fmt::format("{}  [layer {} {}]", state.name, l, layer.name);
            if (state.clip >= 0) {
                cell.length = controller.clips[static_cast<std::size_t>(state.clip)].length;
                // Dividing by one less than the frame count puts the last frame exactly on the
                // clip's end: a length of 0.9 gives 0, 0.3, 0.6 and 0.9.
                for (int i = 0; i < kFramesPerBlock; ++i)
                    cell.moments.push_back(cell.length * static_cast<float>(i) / (kFramesPerBlock - 1));
            } else {
                // One moment is still needed, or the block would have no figure and no "no clip"
                // label.
                cell.moments.push_back(0.0f);
            }
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

bool RenderContactSheet(const std::string& character, const std::string& file, std::string& error) {
    // The characters are the fighters of the battle table; any other name is no file of the game.
    const std::vector<std::string_view> characters = AnimationFilesTheGameNeeds();
    // Runs before the load, so a name outside the list never reaches the library, and the message
    // can offer the valid ones.
    if (std::find(characters.begin(), characters.end(), character) == characters.end()) {
        error = fmt::format("'{}' is not a character of the game (the characters: {})",
                            platform::Excerpt(character), fmt::join(characters, ", "));
        return false;
    }
    const platform::ControllerLoadResult loaded = platform::ControllerLibrary::Shared().Load(character);
    if (!loaded) {
        error = loaded.error ? loaded.error->ToString() : "cannot load " + character;
        return false;
    }
    const platform::AnimatorController& controller = *loaded.controller;
    // Must precede the drawing below, since the poses are made from the figure and PoseFor
    // dereferences it unchecked.
    if (!controller.figure) {
        error = character + ": the animation file has no figure to draw";
        return false;
    }
    const std::vector<ContactSheetCell> cells = ListContactSheetCells(controller);
    // Rounds up so a partly filled last row gets its space: 7 cells give (7 + 2) / 3 = 3 rows.
    const int rows = static_cast<int>((cells.size() + kBlocksPerRow - 1) / kBlocksPerRow);
    // The width is fixed at 12 + 480 + 16 = 508 units, about 1626 pixels; the height grows with
    // the rows, and 3 of them take 12 + 174 + 7 = 193 units.
    const float sheetWidth = 2.0f * kMargin + kBlocksPerRow * kBlockWidth + (kBlocksPerRow - 1) * kBlockGap;
    const float sheetHeight = 2.0f * kMargin + static_cast<float>(rows) * kRowHeight + kLabelBand;

    platform::World world;
    platform::RenderOptions options;
    options.mode = platform::RenderOptions::Mode::Offscreen;
    options.width = static_cast<int>(std::lround(sheetWidth * kPixelsPerUnit));
    options.height = static_cast<int>(std::lround(sheetHeight * kPixelsPerUnit));
    options.background = kBackground;
    options.textCacheEntries = 4096;
    auto system = platform::RenderSystem::Create(world, options, error);
    if (!system) return false;
    platform::RenderSystem& render = world.AddSystem(std::move(system));
    // The orthographic size is half the visible height. With the camera at the sheet's centre, the
    // view covers the sheet exactly, from y = 0 down to -sheetHeight.
    render.fallbackCamera.orthographicSize = sheetHeight * 0.5f;
    render.fallbackCamera.position = {sheetWidth * 0.5f, -sheetHeight * 0.5f};

    platform::Object& root = world.CreateObject("contact sheet");
    AddText(root,
            fmt::format("{}  ·  {} states  ·  frames at 0, 1/3, 2/3 and the end of each clip", character,
                        cells.size()),
            {kMargin, -kMargin}, 4.5f, kLabel, {0.0f, 0.5f});
    auto& panels = root.CreateChild("panels").AddComponent<platform::ShapeRenderer>();
    // Far below the labels' order of 50, so the paper and ground lines stay behind text and
    // figures.
    panels.sortingOrder = -100;

    // Working buffers shared by all frames, so PoseFor need not make new ones on each call.
    platform::FigurePose underlay = controller.figure->MakePose();
    platform::FigurePose scratch = controller.figure->MakePose();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const ContactSheetCell& cell = cells[i];
        // Cells fill a row from left to right: cell 7 lands in row 2, column 1, with left = 6 +
        // 168 = 174 and top = -6 - 7 - 116 = -129.
        const int row = static_cast<int>(i) / kBlocksPerRow;
        const int column = static_cast<int>(i) % kBlocksPerRow;
        const float left = kMargin + static_cast<float>(column) * (kBlockWidth + kBlockGap);
        const float top = -kMargin - kLabelBand - static_cast<float>(row) * kRowHeight;
        const float ground = top - kGroundFromTop;

        // The panel spans from 56 to 7 units below top: the label band above it stays dark for the
        // block's title, and 2 units separate it from the next row.
        panels.AddRect({left, top - kRowHeight + 2.0f, kBlockWidth, kRowHeight - 2.0f - kLabelBand}, kPanel);
        panels.AddRect({left, ground - 0.25f, kBlockWidth, 0.5f}, kGround);
        AddText(root, cell.label, {left + 1.0f, top - kLabelBand * 0.5f}, 4.2f, kLabel, {0.0f, 0.5f});

        // The cell carries the state's name, not its index, so this lookup relies on names being
        // unique within a layer.
        const auto& state =
            controller.layers[static_cast<std::size_t>(cell.layer)]
                .states[controller.layers[static_cast<std::size_t>(cell.layer)].FindState(cell.state)];
        const platform::AnimationClip* clip =
            state.clip >= 0 ? &controller.clips[static_cast<std::size_t>(state.clip)] : nullptr;
        for (std::size_t m = 0; m < cell.moments.size(); ++m) {
            // The half centres each frame in its 40 units: the first sits at left + 20, the fourth
            // at left + 140.
            const float x = left + kFrameWidth * (static_cast<float>(m) + 0.5f);
            platform::Object& o = root.CreateChild(cell.state);
            o.transform.localPosition = {x - 8.0f, ground};
            auto& figure = o.AddComponent<platform::FigureRenderer>(controller.figure);
            // Writes straight into the pose the renderer draws from, so each figure object keeps
            // its own frozen moment.
            PoseFor(controller, cell.layer, clip, cell.moments[m], underlay, scratch, figure.figure.pose());

            // A block without a clip has a single moment that is also its last, so the clip test
            // keeps it from counting as an end.
            const bool end = clip != nullptr && m + 1 == cell.moments.size();
            AddText(root, clip ? MomentLabel(cell.moments[m], end) : "no clip", {x, ground - 3.0f}, 3.0f,
                    kMoment, {0.5f, 0.5f});
            if (clip) {
                const std::string active = ActiveAreas(controller, *clip, cell.moments[m]);
                if (!active.empty()) AddText(root, active, {x, ground - 6.5f}, 2.6f, kActive, {0.5f, 0.5f});
            }
        }
    }

    // One frame is enough because nothing moves, but it has to come after all objects are in place
    // and before the screenshot is taken.
    render.RenderFrame();
    if (!render.SaveScreenshot(file)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace content
