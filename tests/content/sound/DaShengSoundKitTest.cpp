#include <gtest/gtest.h>

#include "audio/DaShengAudio.h"
#include "content/sound/SoundKit.h"
#include "platform/core/Object.h"
#include "support/TestWorld.h"

namespace {

class DaShengSoundKitTest : public platform::testing::WorldTest {};

using A = DaShengAudio;
struct Cue {
    platform::AudioClip A::*clip;
    const char* wired;  // the clip the sound kit gives it
};
constexpr Cue kCues[] = {
    {&A::staff_swing, "dasheng_staff_swing"},
    {&A::staff_swing_heavy, "dasheng_staff_swing_heavy"},
    {&A::staff_spin, "dasheng_staff_spin"},
    {&A::stone_kick, "dasheng_stone_kick"},
    {&A::evade, "dasheng_evade"},
    {&A::stone_step, "dasheng_stone_step"},
    {&A::stone_land, "dasheng_stone_land"},
    {&A::stone_grind, "dasheng_stone_grind"},
};

// The sound kit gives every cue its stone, staff or grinding clip, and the boss cues of its row.
TEST_F(DaShengSoundKitTest, TheSoundKitWiresEveryCue) {
    DaShengAudio& a = world.CreateObject("dasheng").AddComponent<DaShengAudio>();
    content::sound::WireDaShengAudio(a);
    for (const Cue& c : kCues) {
        EXPECT_EQ((a.*c.clip).name(), c.wired);
        EXPECT_FALSE((a.*c.clip).empty()) << c.wired;
    }
    ASSERT_FALSE(a.behit.empty());
    EXPECT_EQ(a.behit.front().name(), "wood_on_stone_1") << "the staff on stone";
    EXPECT_FALSE(a.behit_voice.empty());
}

}  // namespace
