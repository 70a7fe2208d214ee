#pragma once
// What every boss battle shares: the camera, the arena, the player, the HUD, and the wiring
// between the fighters, the queue, the HUD and the battle's start and end.
//
//   BattleStage stage = BeginBattle(battle.arena());      camera, arena, player
//   BossController& boss = battle.buildBoss(stage);       the boss, hunting stage.player
//   FinishBattle(stage, boss, battle);                    HUD, wiring, the countdown
//
// BuildBattle does all three for a row of the battle table; every fightable row's scene is
// registered under its scene name.

#include "content/Arena.h"

namespace platform {
class Object;
}
class BossController;
class Character;
class UIManager;

namespace content {

struct BattleDefinition;
struct BattleHud;

inline constexpr const char* kGuangZhiScene = "GuangZhi";
inline constexpr const char* kTigerPioneerScene = "TigerPioneer";
inline constexpr const char* kDaShengScene = "DaSheng";

struct BattleStage {
    platform::Object* camera = nullptr;
    platform::Object* player = nullptr;
    Character* character = nullptr;
};

BattleStage BeginBattle(const ArenaPalette& palette);
// The camera control of a fight: it frames the player and `opponent` (by their body boxes) and
// shakes and zooms on the camera channels.
void WireBattleCamera(platform::Object& camera, platform::Object& player, platform::Object& opponent);
// The fight's UI manager on `manager`, wired to the HUD's bars, rows, pause panel and control guide
// (the scene adds its own ways out: restart and leave).
UIManager& WireFightUI(platform::Object& manager, const BattleHud& hud, bool keyboardLayout);
void FinishBattle(BattleStage& stage, BossController& boss, const BattleDefinition& battle);
void BuildBattle(const BattleDefinition& battle);

// Registers the scene of every battle of the table that can be fought.
void RegisterBattleScenes();

}  // namespace content
