// The ding marker: hidden from its first frame, shown over the frozen fighter, hidden again.
#include <gtest/gtest.h>

#include "effects/DingEffect.h"
#include "platform/core/Object.h"
#include "support/TestWorld.h"

namespace {

using platform::Object;

class DingEffectTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        Object& o = tw.Create("marker");
        ding = &o.AddComponent<DingEffect>();
        ding->Offset = {0.0f, 40.0f};
        Step();
    }
    DingEffect* ding = nullptr;
};

// SetUp has already run one frame, and nothing has called HideDing, so it is the component's own
// first frame that switched the object off.
TEST_F(DingEffectTest, AnAuthoredActiveMarkerHidesOnItsFirstFrame) {
    EXPECT_FALSE(ding->object().activeSelf());
}

TEST_F(DingEffectTest, ShowsAtTheOwnerPlusItsOffsetAndHides) {
    Object& fighter = tw.Create("fighter");
    fighter.transform.localPosition = {-35.0f, 2.0f};
    // A mirrored, enlarged owner shows whether its scale leaks into the marker. The expected
    // height is 2 + 40 = 42; an offset scaled by 1.3 would give 2 + 52 = 54.
    fighter.transform.localScale = {-1.3f, 1.3f};
    ding->ShowDing(fighter.transform);
    Step();
    EXPECT_TRUE(ding->object().activeSelf());
    EXPECT_FLOAT_EQ(ding->transform().position().x, -35.0f);
    EXPECT_FLOAT_EQ(ding->transform().position().y, 42.0f);
    EXPECT_FLOAT_EQ(ding->transform().localScale.x, 1.0f) << "the marker does not mirror with its owner";
    ding->HideDing();
    EXPECT_FALSE(ding->object().activeSelf());
}

}  // namespace
