// Every blow of every enemy fighter is told by its glint: for each clip that switches on a hit area,
// the glint on the weapon flashes and goes out at most a tenth of a second before the area opens,
// the moment a parry or a perfect dodge must begin. Checked on the fighters as their scenes build
// them, so a clip naming a blow the prefab gives no hit area, or a prefab without its glint, shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PrefabWorld.h"
#include "bosses/DaShengCanQu.h"
#include "bosses/GuangZhi.h"
#include "bosses/TigerPioneer.h"
#include "content/DaShengPrefab.h"
#include "content/GuangZhiPrefab.h"
#include "content/TarosPrefab.h"
#include "content/TigerPioneerPrefab.h"
#include "enemy/Taros2.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/render/Light2D.h"
#include "player/Attack.h"

namespace content {
namespace {

using platform::Object;

// The glint's longest lead: it must still be lit, or just out, when the blow's area opens.
constexpr float kMaxLead = 0.1f;

struct Fighter {
    const char* name;
    std::function<Object&(Object& player)> build;
    int blows;  // hit-area windows in its clips
};

class BlowGlintTest : public testing::PrefabWorldTest, public ::testing::WithParamInterface<Fighter> {};

TEST_P(BlowGlintTest, EveryBlowIsToldByTheGlintJustBeforeItsAreaOpens) {
    Object& player = world.CreateObject("player");
    player.tag = "Player";
    player.transform.localPosition = {-200.0f, 0.0f};
    Object& fighter = GetParam().build(player);

    Object* glint = fighter.FindChild("glint");
    ASSERT_NE(glint, nullptr) << GetParam().name << " has no glint";
    EXPECT_NE(glint->GetComponent<platform::Light2D>(), nullptr);
    EXPECT_FALSE(glint->activeSelf()) << "the glint is dark until a clip lights it";

    const auto& controller = *fighter.GetComponent<platform::Animator>()->controller();
    int glintTarget = -1;
    for (std::size_t i = 0; i < controller.targets.size(); ++i)
        if (controller.targets[i] == "glint") glintTarget = static_cast<int>(i);
    ASSERT_GE(glintTarget, 0);

    int blows = 0;
    for (const platform::AnimationClip& clip : controller.clips) {
        const platform::ActivationTrack* glints = nullptr;
        for (const auto& track : clip.active)
            if (track.target == glintTarget) glints = &track;
        for (const auto& track : clip.active) {
            const Object* area = fighter.FindChild(controller.targets[track.target]);
            if (area == nullptr || area->GetComponent<Attack>() == nullptr) continue;
            for (const platform::Vec2 window : track.windows) {
                ++blows;
                bool told = false;
                if (glints != nullptr) {
                    for (const platform::Vec2 g : glints->windows)
                        told = told || (g.x < window.x && g.y <= window.x + 1e-4f &&
                                        g.y >= window.x - kMaxLead - 1e-4f);
                }
                EXPECT_TRUE(told) << GetParam().name << " " << clip.name << ": the blow of "
                                  << controller.targets[track.target] << " at " << window.x
                                  << " s has no glint in the " << kMaxLead << " s before it";
            }
        }
    }
    EXPECT_EQ(blows, GetParam().blows) << "every blow of the file was checked";
}

// A fighter built by its prefab, hunting `player`.
template <class Options, auto Build>
Object& Built(Object& player) {
    Options o;
    o.target = &player;
    return Build(o).object();
}

INSTANTIATE_TEST_SUITE_P(EnemyFighters, BlowGlintTest,
                         ::testing::Values(Fighter{"guangzhi", Built<GuangZhiOptions, &BuildGuangZhi>, 7},
                                           Fighter{"tiger", Built<TigerPioneerOptions, &BuildTigerPioneer>,
                                                   25},
                                           Fighter{"dasheng", Built<DaShengOptions, &BuildDaSheng>, 53},
                                           Fighter{"taros", Built<TarosOptions, &BuildTaros>, 18}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
