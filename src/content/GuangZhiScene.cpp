// GuangZhi's battle: the burnt temple at dusk, the staff fighter on the left, GuangZhi on the
// right, the camera between them, the HUD over them.
#include "bosses/GuangZhi.h"
#include "content/Arena.h"
#include "content/BattleScene.h"
#include "content/GuangZhiPrefab.h"
#include "platform/core/Scene.h"

namespace content {
namespace {

void BuildGuangZhiScene(platform::Scene& /*scene*/) {
    BattleStage stage = BeginBattle(BurntTempleAtDusk());
    GuangZhiOptions boss;
    boss.target = stage.player;
    GuangZhi& guangZhi = BuildGuangZhi(boss);
    FinishBattle(stage, guangZhi, "广智");
}

}  // namespace

void RegisterGuangZhiScene() {
    platform::SceneRegistry::Register(kGuangZhiScene, BuildGuangZhiScene);
}

}  // namespace content
