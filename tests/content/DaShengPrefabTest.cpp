// DaSheng as its battle scene builds it: every applier field has its own hit area (named after the
// field) with the damage of the chosen level, every clip opens only hit areas it has, and every
// event of its animation file reaches a handler, so that no blow, cue or lunge goes unheard.
#include "content/DaShengPrefab.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PrefabWorld.h"
#include "bosses/DaShengCanQu.h"
#include "bosses/DaSheng_SetData.h"
#include "bosses/DaSheng_ToughLevel.h"
#include "content/Content.h"
#include "platform/animation/Animator.h"
#include "platform/core/Assets.h"
#include "platform/core/Object.h"
#include "player/Attack.h"
#include "player/Data.h"
#include "support/TestWorld.h"

namespace content {
namespace {

class DaShengPrefabTest : public testing::PrefabWorldTest {
  protected:
    DaShengCanQu& Build() {
        platform::Object& player = world.CreateObject("player");
        player.tag = "Player";
        player.transform.localPosition = {-200.0f, 0.0f};
        DaShengOptions options;
        options.target = &player;
        return BuildDaSheng(options);
    }
};

TEST_F(DaShengPrefabTest, EveryApplierFieldHasItsOwnNamedHitAreaAtTheChosenLevel) {
    platform::Assets::Get<DaSheng_ToughLevel>("dasheng").SetToughLevel_qitian();
    DaShengCanQu& boss = Build();
    Step();
    const auto& applier = *boss.GetComponent<DaSheng_SetData>();
    EXPECT_EQ(boss.GetComponent<Data>()->maxHealth, 2600.0f);
    std::set<const Attack*> areas;
    int count = 0;
    for (platform::Object* child : boss.object().children()) {
        if (const Attack* attack = child->GetComponent<Attack>()) {
            areas.insert(attack);
            ++count;
        }
    }
    EXPECT_EQ(count, 48);
    EXPECT_EQ(areas.size(), 48u);
    const std::pair<platform::Ref<Attack> DaSheng_SetData::*, int> keyed[] = {
        {&DaSheng_SetData::prejab2, 45},           {&DaSheng_SetData::tr2_slash_1, 50},
        {&DaSheng_SetData::heavyAttack3, 180},     {&DaSheng_SetData::tr2_flourish_3, 25},
        {&DaSheng_SetData::tr2_distanceatk_1, 40},
    };
    for (const auto& [field, damage] : keyed) {
        const Attack* attack = (applier.*field).Get();
        ASSERT_NE(attack, nullptr);
        EXPECT_TRUE(areas.count(attack));
        EXPECT_EQ(attack->Damage, damage) << attack->object().name;
    }
    EXPECT_EQ(applier.tr2_flourish_1.Get()->object().name, "tr2_flourish_1")
        << "the flourish areas keep the damage keys' spelling";
}

// Every state played to its end with the prefab's handlers: not one event without a handler.
TEST_F(DaShengPrefabTest, EveryEventOfEveryClipHasAHandler) {
    DaShengCanQu& boss = Build();
    boss.trainingMode = true;
    Step();
    platform::Animator& anim = *boss.GetComponent<platform::Animator>();
    const auto& controller = *anim.controller();
    int played = 0;
    for (const auto& state : controller.layers.front().states) {
        if (state.name == "death") continue;  // it ends by destroying the boss
        anim.Play(state.name);
        for (int frame = 0; frame < 900 && std::string(anim.GetCurrentState().name) == state.name; ++frame)
            Step();
        ++played;
    }
    EXPECT_EQ(played, 60) << "idle, the two walks, 54 techniques and three hurts";
    EXPECT_FALSE(log.Contains(platform::LogLevel::Warning, "has no handler"))
        << "an event of dasheng.json went unheard";
}

}  // namespace
}  // namespace content
