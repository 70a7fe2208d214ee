/*
 * Draws a boss's menu picture as world objects instead of canvas images: a hidden root holds a
 * card of three rectangles and a figure frozen at one moment of one of its clips. CanvasToWorld
 * and the height calculation share one scale, so the picture lands on the canvas rectangle the
 * caller names. The caller shows the root when it is wanted.
 */
#include "content/menu/BossPortrait.h"

#include <string>

#include "content/Battles.h"
#include "platform/animation/ClipSampling.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/ShapeRenderer.h"

namespace content {
namespace {

// The moment that shows each boss best: GuangZhi with the glaive raised over the hat, at the top of
// the wind-up of his heavy blow.
struct PortraitPose {
    Boss boss;
    const char* state;
    // A 2-second clip at 0.45 is sampled at 0.9 seconds.
    float fraction;  // of the state's clip
};
constexpr PortraitPose kPoses[] = {
    {Boss::GuangZhi, "heavyAtk1-1", 0.45f},
    {Boss::TigerPioneer, "heavyAtk1-1", 0.45f},
    {Boss::DaShengCanQu, "heavyAtk1-1", 0.45f},
};

constexpr float kCanvasHeight = 1080.0f;
constexpr platform::Color kCard = platform::Color::Hex(0xD8CFBB);     // rice paper
constexpr platform::Color kCardSun = platform::Color::Hex(0xC9653F);  // a low sun behind
constexpr platform::Color kGroundInk = platform::Color::Hex(0x8E8573);

}  // namespace

platform::Vec2 CanvasToWorld(platform::Vec2 c) {
    // The camera shows 2 x 55 = 110 units over 1080 canvas units, about 0.102 each. Canvas y grows
    // downward and world y upward, hence the sign: (0, 540) becomes (0, -55).
    const float unitsPerCanvas = 2.0f * kMenuCameraSize / kCanvasHeight;
    return {c.x * unitsPerCanvas, -c.y * unitsPerCanvas};
}

platform::Object* BuildBossPortrait(const BattleDefinition& battle, platform::Vec2 canvasCentre,
                                    float canvasHeight, const char* name) {
    // Entry 1 is the boss's animation file, so a list with fewer than two entries gives no
    // picture.
    if (battle.fighters.size() < 2) return nullptr;
    auto loaded = platform::ControllerLibrary::Shared().Load(battle.fighters[1]);
    if (!loaded.controller || !loaded.controller->figure) {
        platform::Log::Warning("menu: {} has no figure to draw its picture", battle.displayName);
        return nullptr;
    }
    const platform::AnimatorController& controller = *loaded.controller;
    platform::World& world = platform::World::Current();
    platform::Object& root = world.CreateObject(name);
    const platform::Vec2 centre = CanvasToWorld(canvasCentre);
    root.transform.localPosition = centre;
    // A 540-tall picture is 55 world units high and 44 wide; its figure is then scaled by 55 *
    // 0.72 / 36 = 1.1.
    const float height = canvasHeight * 2.0f * kMenuCameraSize / kCanvasHeight;
    const float width = height * 0.8f;

    auto& card = root.CreateChild("card").AddComponent<platform::ShapeRenderer>();
    card.sortingOrder = -50;
    card.AddRect({-width * 0.5f, -height * 0.5f, width, height}, kCard);
    card.AddRect({-width * 0.3f, height * 0.05f, width * 0.6f, width * 0.6f}, kCardSun.WithAlpha(0.55f));
    card.AddRect({-width * 0.5f, -height * 0.5f, width, height * 0.12f}, kGroundInk);

    platform::Object& figureObject = root.CreateChild("figure");
    // Feet on the card's ground line, the whole figure inside the card.
    const float scale = height * 0.72f / 36.0f;
    // The ground strip covers the bottom 0.12 of the card, from -0.5 to -0.38 of the height, so
    // the feet stand on its upper edge.
    figureObject.transform.localPosition = {0.0f, -height * 0.38f};
    figureObject.transform.localScale = {scale, scale};
    auto& figure = figureObject.AddComponent<platform::FigureRenderer>(controller.figure);
    figure.sortingOrder = -40;
    platform::FigurePose& pose = figure.figure.pose();
    // The figure's own default pose comes first and stays if the boss has no entry, or its state
    // or clip is not found.
    pose = controller.figure->MakePose();
    for (const PortraitPose& p : kPoses) {
        if (p.boss != battle.boss) continue;
        const platform::AnimatorLayer& base = controller.layers.front();
        const int stateIndex = base.FindState(p.state);
        if (stateIndex < 0) break;
        const int clip = base.states[static_cast<std::size_t>(stateIndex)].clip;
        if (clip < 0) break;
        const platform::AnimationClip& c = controller.clips[static_cast<std::size_t>(clip)];
        platform::SamplePose(c, *controller.figure, c.length * p.fraction, pose);
    }
    root.SetActive(false);
    return &root;
}

}  // namespace content
