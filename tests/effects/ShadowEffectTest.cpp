/*
 * Checks an after-image that takes over a fighter's position, scale and pose, stays behind while
 * it fades, and then switches itself off. The fixture builds the fighter and a separate object
 * that holds the silhouette and the effect, both figures from one definition, so a bone index
 * means the same in each. The effect's SetUp call starts a showing, and the tests follow the
 * override alpha through it. The last test checks the recolouring of a figure definition without a
 * world.
 */
#include "effects/ShadowEffect.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/FigureDef.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Object.h"
#include "support/TestWorld.h"

namespace {

using platform::Object;

std::shared_ptr<platform::FigureDef> TwoBones() {
    auto def = std::make_shared<platform::FigureDef>();
    // Bones name their parent by its index, with -1 for none, so the arm at index 1 hangs on the
    // hip at index 0.
    def->bones = {{"hip", -1, 4.0f, 90.0f, {}}, {"arm", 0, 3.0f, 0.0f, {}}};
    def->parts = {{1, {{0, -1}, {3, -1}, {3, 1}, {0, 1}}, platform::Color::Hex(0x202020), 0}};
    return def;
}

class ShadowEffectTest : public platform::testing::WorldTest {
  protected:
    Object* fighter = nullptr;
    platform::FigureRenderer* body = nullptr;
    platform::FigureRenderer* silhouette = nullptr;
    ShadowEffect* shadow = nullptr;

    void SetUp() override {
        auto def = TwoBones();
        fighter = &world.CreateObject("fighter");
        fighter->transform.localPosition = {12.0f, 3.0f};
        fighter->transform.localScale = {-1.5f, 1.5f};
        body = &fighter->AddComponent<platform::FigureRenderer>(def);
        Object& left = world.CreateObject("afterImage");
        silhouette = &left.AddComponent<platform::FigureRenderer>(
            std::make_shared<platform::FigureDef>(def->Silhouette(platform::Color::Hex(0x9FD8FF, 0.5f))));
        shadow = &left.AddComponent<ShadowEffect>();
        shadow->fadeDuration = 0.4f;
        // Switched off before the first step, so the effect's SetUp has to wake an object that has
        // never run a frame while active.
        left.SetActive(false);
        Step();
    }
};

TEST_F(ShadowEffectTest, ItShowsWhereTheFighterStandsInItsPoseAndFadesOut) {
    // Turns the arm away from its defined angle of 0, so a silhouette left in its default pose
    // would fail the comparison below.
    body->figure.pose().SetAngle(1, 45.0f);
    shadow->SetUp(fighter->transform);
    Object& left = shadow->object();
    EXPECT_TRUE(left.activeSelf());
    EXPECT_EQ(left.transform.position().x, 12.0f);
    EXPECT_EQ(left.transform.position().y, 3.0f);
    EXPECT_EQ(left.transform.localScale.x, -1.5f);
    EXPECT_EQ(silhouette->figure.pose().angle(1), 45.0f);

    // The fighter moves on; the silhouette stays.
    fighter->transform.localPosition = {30.0f, 3.0f};
    // Half of the 0.4 second fade, so the alpha is about 0.5. The later 0.21 brings it to 0.41,
    // just past the end.
    StepSeconds(0.2);
    EXPECT_EQ(left.transform.position().x, 12.0f);
    EXPECT_NEAR(silhouette->overrideColor().a, 0.5f, 0.02f);
    EXPECT_EQ(silhouette->overrideColor().r, 1.0f);
    StepSeconds(0.21);
    EXPECT_FALSE(left.activeSelf());
}

TEST_F(ShadowEffectTest, EachShowingStartsOpaqueAndASecondOneStartsAfresh) {
    shadow->SetUp(fighter->transform);
    // The first fade would end 0.1 seconds from here. The check made 0.2 seconds after the second
    // showing therefore lies beyond that end but inside the new fade.
    StepSeconds(0.3);
    fighter->transform.localPosition = {-8.0f, 0.0f};
    shadow->SetUp(fighter->transform);
    Step();
    EXPECT_GT(silhouette->overrideColor().a, 0.95f);
    EXPECT_EQ(shadow->transform().position().x, -8.0f);
    StepSeconds(0.2);
    EXPECT_TRUE(shadow->object().activeSelf()) << "the first fade does not switch the second off";
    StepSeconds(0.25);
    EXPECT_FALSE(shadow->object().activeSelf());
    // Shown again after it went out: opaque once more.
    shadow->SetUp(fighter->transform);
    EXPECT_GT(silhouette->overrideColor().a, 0.98f);
}

// The part's alpha is multiplied by the given one: 1.0 × 0.8 = 0.8 and 0.5 × 0.8 = 0.4. The other
// channels are replaced, and the sorting offset stays.
TEST(FigureSilhouetteTest, EveryPartTakesTheColourAndKeepsItsOwnAlpha) {
    platform::FigureDef def;
    def.parts = {{0, {}, platform::Color(0.1f, 0.2f, 0.3f, 1.0f), 0},
                 {0, {}, platform::Color(0.9f, 0.9f, 0.9f, 0.5f), 2}};
    const platform::FigureDef s = def.Silhouette(platform::Color(0.2f, 0.4f, 1.0f, 0.8f));
    ASSERT_EQ(s.parts.size(), 2u);
    EXPECT_EQ(s.parts[0].color.b, 1.0f);
    EXPECT_FLOAT_EQ(s.parts[0].color.a, 0.8f);
    EXPECT_FLOAT_EQ(s.parts[1].color.a, 0.4f);
    EXPECT_EQ(s.parts[1].sortingOffset, 2);
}

}  // namespace
