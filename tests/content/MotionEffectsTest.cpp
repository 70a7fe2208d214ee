// Every fighter as its scene builds it carries the five effects, each reaching its own figure: the
// weapon's trail with a picture painted from the figure's weapon bone, the blur, the parry dim that
// the combat record finds, the after-image at the scene's top level, and the smog; and every clip
// that starts a trail also ends it.
#include "content/MotionEffects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PrefabWorld.h"
#include "bosses/DaShengCanQu.h"
#include "bosses/GuangZhi.h"
#include "bosses/TigerPioneer.h"
#include "content/DaShengPrefab.h"
#include "content/GuangZhiPrefab.h"
#include "content/PlayerPrefab.h"
#include "content/TarosPrefab.h"
#include "content/TigerPioneerPrefab.h"
#include "effects/AlphaController.h"
#include "effects/AvatarSmog.h"
#include "effects/ShadowEffect.h"
#include "effects/SpriteBlurController.h"
#include "effects/WeaponShadow.h"
#include "enemy/Taros2.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Data.h"

namespace content {
namespace {

using platform::Object;

using testing::AnimationDir;

// One row of the suite: both tests below run once for each row. The name does more than label the
// test, because the lookups build object names from it: "Taros" leads to "Taros_GhostPool" and
// "TarosAfterImage". It also becomes the test's suffix, so it must be unique and hold nothing but
// letters, digits and underscores.
struct FighterCase {
    const char* name;  // the root's name
    const char* file;  // its animation file
    std::function<Object&(Object& player)> build;
};

class FighterEffectsTest : public testing::PrefabWorldTest,
                           public ::testing::WithParamInterface<FighterCase> {
  protected:
    // Looks through the scene's roots and no deeper, so an object parented under a fighter is not
    // found. That is what proves the after-image stands at the top level. It gives the first
    // match, or null when there is none.
    Object* TopLevel(const std::string& name) const {
        for (Object* o : world.activeScene().roots()) {
            if (o->name == name) return o;
        }
        return nullptr;
    }
};

TEST_P(FighterEffectsTest, TheFighterCarriesAllFive) {
    const FighterCase& c = GetParam();
    // The target must exist before the build, because the boss options take its address.
    Object& target = world.CreateObject("target");
    target.tag = "Player";
    Object& root = c.build(target);
    // The fighter is examined after a step, not straight after the build, so anything its
    // components set up in that step is counted.
    Step();

    // The fatal checks guard the pointers that the following lines read through; the others are
    // not fatal, so one run can report several wrong values.
    auto* trail = root.GetComponent<WeaponShadow>();
    ASSERT_NE(trail, nullptr);
    ASSERT_TRUE(trail->weaponVisual);
    ASSERT_NE(trail->weaponVisual->sprite, nullptr) << "the weapon's picture was painted from its bone";
    EXPECT_GT(trail->weaponVisual->sprite->WorldSize().x, 10.0f) << "a whole weapon, not a speck";
    // The renderer stays disabled but keeps its sprite: it is the source of the trail's picture,
    // and drawing it as well would show the weapon twice.
    EXPECT_FALSE(trail->weaponVisual->enabled()) << "the figure draws the weapon itself";
    EXPECT_EQ(trail->currentSprite, trail->weaponVisual->sprite);
    ASSERT_TRUE(trail->poolParent);
    EXPECT_EQ(trail->poolParent->name, std::string(c.name) + "_GhostPool");
    EXPECT_EQ(trail->totalGhosts(), 12u);

    auto* figure = root.GetComponent<platform::FigureRenderer>();
    auto* blur = root.GetComponent<SpriteBlurController>();
    ASSERT_NE(blur, nullptr);
    // The list must hold something before its front is read. Its first entry has to be the very
    // renderer that draws this fighter, not merely one of the same type.
    ASSERT_FALSE(blur->childSprites.empty());
    EXPECT_EQ(blur->childSprites.front().Get(), figure);
    EXPECT_GT(blur->blurStrength, 0.0f);

    auto* dim = root.GetComponent<AlphaController>();
    ASSERT_NE(dim, nullptr);
    // Comparing addresses shows that the record points at the controller on this root, not at
    // another fighter's.
    EXPECT_EQ(root.GetComponent<Data>()->alphaController.Get(), dim) << "the parry hook reaches it";
    // Both bounds are strict: an alpha of 0 would make the fighter vanish, and an alpha of 1 would
    // show no dimming at all.
    EXPECT_GT(dim->minAlpha, 0.0f);
    EXPECT_LT(dim->minAlpha, 1.0f);
    EXPECT_GT(dim->fadeDuration, 0.0f);
    EXPECT_GT(dim->RestoreFadeDuration, 0.0f);

    Object* afterImage = TopLevel(std::string(c.name) + "AfterImage");
    ASSERT_NE(afterImage, nullptr);
    // The after-image starts out inactive, so nothing of it shows until something switches it on.
    EXPECT_FALSE(afterImage->activeSelf());
    EXPECT_NE(afterImage->GetComponent<ShadowEffect>(), nullptr);
    auto* silhouette = afterImage->GetComponent<platform::FigureRenderer>();
    ASSERT_NE(silhouette, nullptr);
    EXPECT_LT(silhouette->sortingOrder, figure->sortingOrder) << "drawn behind the fighter";

    // Unlike the after-image, the smog is looked up under the fighter's own root.
    auto* smog = root.FindChild("smog");
    ASSERT_NE(smog, nullptr);
    ASSERT_NE(smog->GetComponent<AvatarSmog>(), nullptr);
    EXPECT_NE(smog->GetComponent<AvatarSmog>()->particleSystem.Get(), nullptr);
}

TEST_P(FighterEffectsTest, EveryTrailAClipStartsItAlsoEnds) {
    const platform::ControllerLoadResult loaded =
        platform::LoadAnimatorController(AnimationDir() / GetParam().file);
    ASSERT_TRUE(loaded);
    const platform::AnimatorController& controller = *loaded.controller;
    // Events are stored in clips as indices into the controller's event names, so both names are
    // resolved once here. A negative index means that the file has no such event.
    const int start = controller.FindEvent(WeaponShadow::kStartTrailEvent);
    const int stop = controller.FindEvent(WeaponShadow::kStopTrailEvent);
    ASSERT_GE(start, 0);
    ASSERT_GE(stop, 0);
    int trails = 0;
    for (const platform::AnimationClip& clip : controller.clips) {
        // Holds the start time of the open trail, or -1 when none is open. With a start at 0.1 and
        // a stop at 0.3, it goes from -1 to 0.1 and back to -1. A start at time 0 still counts as
        // open, because the checks test for a value below zero.
        float startedAt = -1.0f;
        for (const platform::ClipEvent& e : clip.events) {
            if (e.name == start) {
                EXPECT_LT(startedAt, 0.0f) << clip.name << ": started twice";
                startedAt = e.time;
                ++trails;
            } else if (e.name == stop) {
                EXPECT_GE(startedAt, 0.0f) << clip.name << ": stopped before it started";
                // The comparison is strict, so a trail that stops at the moment it starts fails
                // too.
                EXPECT_GT(e.time, startedAt) << clip.name;
                startedAt = -1.0f;
            }
        }
        EXPECT_LT(startedAt, 0.0f) << clip.name << ": the trail never ends";
    }
    // Counted over all clips of the file; without it, a file whose clips start no trail would pass
    // the loop untested.
    EXPECT_GE(trails, 3);
}

// Fits the player's builder to the signature of the table. The player needs no target, so the
// argument is ignored.
Object& BuildPlayerFor(Object&) {
    return BuildPlayer({});
}

// Five rows times two tests make ten tests. Each boss builder returns a component, and object()
// leads from it to the root that the tests examine.
INSTANTIATE_TEST_SUITE_P(Fighters, FighterEffectsTest,
                         ::testing::Values(FighterCase{"Player", "player.json", BuildPlayerFor},
                                           FighterCase{"GuangZhi", "guangzhi.json",
                                                       [](Object& p) -> Object& {
                                                           GuangZhiOptions o;
                                                           o.target = &p;
                                                           return BuildGuangZhi(o).object();
                                                       }},
                                           FighterCase{"TigerPioneer", "tiger.json",
                                                       [](Object& p) -> Object& {
                                                           TigerPioneerOptions o;
                                                           o.target = &p;
                                                           return BuildTigerPioneer(o).object();
                                                       }},
                                           FighterCase{"DaSheng", "dasheng.json",
                                                       [](Object& p) -> Object& {
                                                           DaShengOptions o;
                                                           o.target = &p;
                                                           return BuildDaSheng(o).object();
                                                       }},
                                           FighterCase{"Taros", "taros.json",
                                                       [](Object& p) -> Object& {
                                                           TarosOptions o;
                                                           o.target = &p;
                                                           return BuildTaros(o).object();
                                                       }}),
                         [](const ::testing::TestParamInfo<FighterCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace content
