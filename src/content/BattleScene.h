#pragma once
// What every boss battle shares: the camera, the arena, the player, the HUD, and the wiring
// between the fighters, the queue, the HUD and the battle's start and end.
//
//   BattleStage stage = BeginBattle(palette);          camera, arena, player
//   Boss& boss = BuildTheBoss(... stage.player ...);
//   FinishBattle(stage, boss, "广智");                  HUD, wiring, the countdown

#include <string_view>

#include "content/Arena.h"

namespace platform {
class Object;
}
class BossController;
class Character;

namespace content {

inline constexpr const char* kGuangZhiScene = "GuangZhi";

struct BattleStage {
    platform::Object* camera = nullptr;
    platform::Object* player = nullptr;
    Character* character = nullptr;
};

BattleStage BeginBattle(const ArenaPalette& palette);
void FinishBattle(BattleStage& stage, BossController& boss, std::string_view bossName);

void RegisterGuangZhiScene();

}  // namespace content
