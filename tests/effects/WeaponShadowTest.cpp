/*
 * Exercises a weapon trail drawn with pooled ghost sprites: at each interval a ghost is taken from
 * the pool, laid over the weapon, faded and given back. Build makes a fighter whose weapon bone is
 * offset, turned and mirrored, and Watch steps the world while it counts the ghosts that come on.
 * The tests compare those counts, the pool's size and the look of single ghosts, then cover
 * growth, destruction and trails run by animation clip events.
 */
#include "effects/WeaponShadow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "support/TestWorld.h"

namespace {

using platform::Object;
using platform::SpriteRenderer;

// The first four numbers are settings made before creation; the want fields are the values the
// component must hold after it.
struct PoolCase {
    const char* name;
    float spawnInterval, fadeDuration;
    int minPoolSize, expandStep;
    float wantFade;
    int wantPool, wantStep;
};

class WeaponShadowTest : public platform::testing::WorldTest {
  protected:
    Object* fighter = nullptr;
    Object* bone = nullptr;
    SpriteRenderer* visual = nullptr;
    WeaponShadow* shadow = nullptr;

    // A fighter "Staff" facing left, its weapon bone turned and off-centre, the staff sprite on it.
    void Build(float spawnInterval = 0.05f, float fadeDuration = 0.3f, int minPool = 10, int step = 5) {
        // Built as a scene builds it: the settings are in place before the component's creation.
        fighter = &world.Instantiate(
            [&](Object& o) {
                o.transform.localPosition = {40.0f, 5.0f};
                o.transform.localScale = {-1.5f, 1.5f};
                bone = &o.CreateChild("bone");
                bone->transform.localPosition = {3.0f, 12.0f};
                bone->transform.localRotation = 30.0f;
                visual = &bone->AddComponent<SpriteRenderer>();
                visual->sprite = platform::Sprite::Create(std::make_shared<platform::Texture>(8, 2), 4.0f);
                visual->color = platform::Color(1.0f, 0.8f, 0.4f, 0.8f);
                visual->sortingOrder = 12;
                shadow = &o.AddComponent<WeaponShadow>();
                shadow->weaponBone = bone;
                shadow->weaponVisual = visual;
                shadow->spawnInterval = spawnInterval;
                shadow->fadeDuration = fadeDuration;
                shadow->minPoolSize = minPool;
                shadow->dynamicExpandStep = step;
            },
            nullptr, "Staff");
        Step();
    }

    std::vector<SpriteRenderer*> Ghosts() const {
        std::vector<SpriteRenderer*> out;
        // The true includes inactive objects; without it the idle ghosts, which are switched off,
        // would be missing.
        shadow->poolParent->GetComponentsInChildren(out, true);
        return out;
    }

    struct Swing {
        int shown = 0;  // ghosts that came on
        int mostAtOnce = 0;
    };
    // Steps `seconds` while the trail runs, counting every ghost that comes on.
    Swing Watch(double seconds) {
        Swing s;
        // The list is taken once, so ghosts added by a growing pool during the watch are not in
        // shown. They do count in mostAtOnce, which reads the component's own list.
        const auto ghosts = Ghosts();
        std::vector<bool> was(ghosts.size());
        for (std::size_t i = 0; i < ghosts.size(); ++i)
            was[i] = ghosts[i]->object().activeSelf();
        // StartTrail puts out a ghost at once, before the first step here, so those already on are
        // counted as shown.
        s.shown = static_cast<int>(std::count(was.begin(), was.end(), true));
        const int frames = static_cast<int>(seconds / tw.frameSeconds + 0.5);
        for (int f = 0; f < frames; ++f) {
            Step();
            for (std::size_t i = 0; i < ghosts.size(); ++i) {
                const bool on = ghosts[i]->object().activeSelf();
                // Counts the change from off to on, so a ghost that is used again after its fade
                // counts once more.
                if (on && !was[i]) ++s.shown;
                was[i] = on;
            }
            s.mostAtOnce = std::max(s.mostAtOnce, static_cast<int>(shadow->activeGhosts().size()));
        }
        return s;
    }
};

TEST_F(WeaponShadowTest, TheDefaultPoolHoldsTwelveNamedGhostsAtTheTopLevel) {
    Build();
    Object* root = shadow->poolParent.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "Staff_GhostPool");
    // At the top level the ghosts do not inherit the fighter's movement or mirroring, so they can
    // stay where they were left.
    EXPECT_EQ(root->parent(), nullptr);
    const auto ghosts = Ghosts();
    ASSERT_EQ(ghosts.size(), 12u);
    EXPECT_EQ(ghosts.front()->object().name, "BoneGhost_000");
    EXPECT_EQ(ghosts.back()->object().name, "BoneGhost_011");
    std::set<const platform::Material*> materials;
    for (SpriteRenderer* g : ghosts) {
        EXPECT_FALSE(g->object().activeSelf());
        EXPECT_EQ(g->sharedMaterial()->shader(), "Sprites/Default");
        materials.insert(g->sharedMaterial().get());
    }
    EXPECT_EQ(materials.size(), 12u) << "each ghost has a fresh material";
    EXPECT_EQ(shadow->idleCount(), 12u);
}

class WeaponShadowPoolTest : public WeaponShadowTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(WeaponShadowPoolTest, CreationRaisesTheBounds) {
    const PoolCase& c = GetParam();
    Build(c.spawnInterval, c.fadeDuration, c.minPoolSize, c.expandStep);
    EXPECT_FLOAT_EQ(shadow->fadeDuration, c.wantFade);
    EXPECT_EQ(shadow->totalGhosts(), static_cast<std::size_t>(c.wantPool));
    EXPECT_EQ(shadow->dynamicExpandStep, c.wantStep);
}

// The pool holds twice the ghosts alive at one time, rounded up first: 0.3 / 0.05 = 6 gives 12,
// and 0.3 / 0.015625 = 19.2 becomes 20 and gives 40. A larger minimum wins, as 10 does for the
// slow trail, whose fade is raised to 1.5 × 0.5 = 0.75. An interval of zero leaves the minimum
// pool as it is, and a step of 1 is raised to 3.
INSTANTIATE_TEST_SUITE_P(
    Bounds, WeaponShadowPoolTest,
    ::testing::Values(PoolCase{"defaults", 0.05f, 0.3f, 10, 5, 0.3f, 12, 5},
                      PoolCase{"slowTrailLivesOneAndAHalfIntervals", 0.5f, 0.3f, 10, 5, 0.75f, 10, 5},
                      PoolCase{"smallPoolAndStepRaised", 0.05f, 0.3f, 2, 1, 0.3f, 12, 3},
                      PoolCase{"denseTrailTwoLifetimes", 0.015625f, 0.3f, 10, 5, 0.3f, 40, 5},
                      PoolCase{"noIntervalLeavesMinPool", 0.0f, 0.3f, 9, 5, 0.3f, 9, 5}),
    [](const ::testing::TestParamInfo<PoolCase>& info) { return std::string(info.param.name); });

TEST_F(WeaponShadowTest, AHalfSecondSwingShowsTenOrElevenGhostsAndNeverGrowsThePool) {
    Build();
    shadow->StartTrail();
    const Swing swing = Watch(0.5);
    shadow->StopTrail();
    // Ten intervals of 0.05 fit in the half second, and the ghost put out at the start can make it
    // eleven. With a life of 0.3 about six are alive at once, and a seventh when a new one comes
    // before the oldest has gone.
    EXPECT_GE(swing.shown, 10);
    EXPECT_LE(swing.shown, 11);
    EXPECT_LE(swing.mostAtOnce, 7);
    EXPECT_GE(swing.mostAtOnce, 6);
    EXPECT_EQ(shadow->totalGhosts(), 12u);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
}

TEST_F(WeaponShadowTest, StartingTwiceRunsOneTrail) {
    Build();
    shadow->StartTrail();
    shadow->StartTrail();
    const Swing swing = Watch(0.5);
    // A second trail running beside the first would show about twice as many.
    EXPECT_LE(swing.shown, 11);
    EXPECT_LE(swing.mostAtOnce, 7);
}

TEST_F(WeaponShadowTest, StoppingMidSwingHidesEveryGhostAndRefillsThePool) {
    Build();
    shadow->StartTrail();
    Watch(0.2);
    // Copied by value, because StopTrail empties the component's list and these ghosts are
    // inspected afterwards.
    const std::vector<SpriteRenderer*> fading = shadow->activeGhosts();
    ASSERT_FALSE(fading.empty());
    shadow->StopTrail();
    EXPECT_FALSE(shadow->isTrailActive);
    EXPECT_TRUE(shadow->activeGhosts().empty());
    EXPECT_EQ(shadow->idleCount(), 12u);
    for (SpriteRenderer* g : Ghosts())
        EXPECT_FALSE(g->object().activeSelf());
    for (SpriteRenderer* g : fading) {
        // Fading had shrunk these ghosts. Their full scale, with the fighter's mirroring, must be
        // back before the pool hands them out again.
        EXPECT_FLOAT_EQ(g->transform().localScale.x, -1.5f);
        EXPECT_FLOAT_EQ(g->transform().localScale.y, 1.5f);
    }
    // Nothing comes back after the stop.
    EXPECT_EQ(Watch(0.3).shown, 0);
}

TEST_F(WeaponShadowTest, AGhostStartsOnTheWeaponThenWhitensShrinksAndVanishes) {
    Build();
    Step();  // the frame tick takes the staff's image
    shadow->StartTrail();
    ASSERT_EQ(shadow->activeGhosts().size(), 1u);
    SpriteRenderer& ghost = *shadow->activeGhosts().front();
    EXPECT_EQ(ghost.sprite, visual->sprite);
    // One below the staff's order of 12, so the ghost is drawn behind it.
    EXPECT_EQ(ghost.sortingOrder, 11);
    // Drawn where the staff is drawn, mirror and turn included (its fade has just begun).
    const platform::Matrix2D want = bone->transform.LocalToWorld();
    const platform::Matrix2D got = ghost.transform().LocalToWorld();
    EXPECT_NEAR(got.tx, want.tx, 1e-3f);
    EXPECT_NEAR(got.ty, want.ty, 1e-3f);
    EXPECT_NEAR(got.a, want.a, 0.02f);
    EXPECT_NEAR(got.b, want.b, 0.02f);
    EXPECT_NEAR(got.c, want.c, 0.02f);
    EXPECT_NEAR(got.d, want.d, 0.02f);

    // Clearing the flag only stops new ghosts from coming; StopTrail would also hide the one being
    // observed.
    shadow->isTrailActive = false;  // this ghost alone
    StepSeconds(0.15);
    EXPECT_NEAR(ghost.color.r, 1.0f, 1e-4f);
    // Halfway through the fade the colour is halfway to white: green goes from 0.8 to 0.9 and blue
    // from 0.4 to 0.7. Alpha has halved from 0.8 to 0.4, and the scale has lost a tenth.
    EXPECT_NEAR(ghost.color.g, 0.9f, 0.02f);
    EXPECT_NEAR(ghost.color.b, 0.7f, 0.02f);
    EXPECT_NEAR(ghost.color.a, 0.4f, 0.02f);
    EXPECT_NEAR(ghost.transform().localScale.y, 1.5f * 0.9f, 0.02f);
    StepSeconds(0.2);
    EXPECT_FALSE(ghost.object().activeSelf());
    EXPECT_TRUE(shadow->activeGhosts().empty());
    // Scale and alpha are back at their starting values once the ghost has gone, so its next use
    // does not begin small or transparent.
    EXPECT_FLOAT_EQ(ghost.transform().localScale.y, 1.5f);
    EXPECT_FLOAT_EQ(ghost.color.a, 0.8f);
}

TEST_F(WeaponShadowTest, ADryPoolGrowsByTheStepWithItsWarning) {
    Build();
    shadow->fadeDuration = 1.0f;  // read every frame: ghosts now outlive the pool
    shadow->StartTrail();
    // Ghosts that live a full second do not return in this time, so twelve are used up after about
    // 0.6 seconds and the pool must grow once, from 12 to 17.
    Watch(0.7);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "对象池扩容：Staff 新增5个，总容量：17"));
    const auto ghosts = Ghosts();
    ASSERT_GE(ghosts.size(), 17u);
    // The numbering goes on from the last ghost of the first pool, 011.
    EXPECT_EQ(ghosts[12]->object().name, "BoneGhost_012");
    EXPECT_EQ(ghosts[16]->object().name, "BoneGhost_016");
}

TEST_F(WeaponShadowTest, ThePoolGoesWithTheComponent) {
    Build();
    Object* root = shadow->poolParent.Get();
    // A Ref turns false once its object is gone, which the raw pointer could not show. The pool is
    // not a child of the fighter, so the component has to take it down itself.
    const platform::Ref<Object> kept = root;
    fighter->Destroy();
    Step();
    EXPECT_FALSE(kept);
}

// The trail as the clips drive it: a swing's state left early (a blow cut it short) ends its trail.
constexpr const char* kSwingFile = R"({
  "parameters": [],
  "layers": [{"name": "Base", "default": "idle", "states": [
    {"name": "idle", "clip": "idle"}, {"name": "swing", "clip": "swing"}]}],
  "clips": [
    {"name": "idle", "length": 1.0, "loop": true},
    {"name": "swing", "length": 1.0, "loop": false,
     "events": [[0.0, "StartTrail"], [0.9, "StopTrail"]]}]
})";

TEST_F(WeaponShadowTest, ClipEventsRunTheTrailAndACutSwingEndsIt) {
    const platform::ControllerLoadResult loaded = platform::ParseAnimatorController("swing.json", kSwingFile);
    ASSERT_TRUE(loaded) << loaded.error->ToString();
    world.EmplaceSystem<platform::AnimationSystem>();
    Object& o = world.CreateObject("Swinger");
    auto& animator = o.AddComponent<platform::Animator>(loaded.controller);
    // No bone or sprite is set, so this test relies only on the trail's flag and its list of
    // active ghosts.
    auto& trail = o.AddComponent<WeaponShadow>();
    Step();
    animator.Play("swing");
    Step(2);
    EXPECT_TRUE(trail.isTrailActive);
    // Carries the clip past its StopTrail event at 0.9.
    StepSeconds(1.0);
    EXPECT_FALSE(trail.isTrailActive) << "the clip's own StopTrail";

    // The explicit start time of zero plays the finished clip from its beginning, so that its
    // StartTrail event fires again.
    animator.Play("swing", 0, 0.0f);
    Step(2);
    ASSERT_TRUE(trail.isTrailActive);
    // Only two frames into the swing, long before the StopTrail event at 0.9, so it is the leaving
    // of the state that must end the trail.
    animator.Play("idle");
    Step();
    EXPECT_FALSE(trail.isTrailActive);
    EXPECT_TRUE(trail.activeGhosts().empty());
}

}  // namespace
