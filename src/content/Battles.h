#pragma once
// The bosses of the game, one battle definition each: everything that makes a boss's battle what it
// is, in one row. The battle scene, the command line, the referee, the sound kit and the contact
// sheets read this table; adding a boss is adding its row and its content files.
//
//   const BattleDefinition* battle = FindBattle("guangzhi");
//   if (battle && battle->Fightable()) ... battle->difficulty.select(Difficulty::qitian) ...
//
// A boss whose battle is not built yet has its row too (names, index, difficulty table, sounds),
// without a scene, a prefab builder or fighters: it answers "not available yet".

#include <span>
#include <string_view>
#include <vector>

#include "content/Arena.h"
#include "content/sound/SoundKit.h"
#include "shell/Boss.h"
#include "shell/Difficulty.h"

class BossController;
class GameSceneEvent;

class Teleport;

namespace content {

struct BattleStage;

// A boss's difficulty table: a data asset the menu (or --difficulty) sets a level on and the boss
// reads when it is built.
struct DifficultyTable {
    std::string_view asset;  // its name among the data assets
    // Copies the level's values into the table's fields.
    void (*select)(Difficulty level) = nullptr;
    // How many of the three levels the table authors (those whose dictionaries hold values).
    int (*levels)() = nullptr;
};

struct BattleDefinition {
    std::string_view name;  // on the command line: --battle guangzhi
    Boss boss;
    int index;                     // the menu's boss index (the Boss value + 1)
    std::string_view displayName;  // over the boss bar, in the combat record and best-time keys
    std::string_view scene;        // the scene of the battle; empty while it is not built
    DifficultyTable difficulty;
    // Builds the boss into the battle being built, hunting the stage's player; null while the
    // boss is not built.
    BossController& (*buildBoss)(const BattleStage& stage) = nullptr;
    ArenaPalette (*arena)() = nullptr;           // the look of the arena it is fought in
    std::string_view musicTheme;                 // the clip of its battle music
    sound::BossSoundSet sounds;                  // its impacts, voices and cast
    std::span<const std::string_view> fighters;  // the animation files, the player's first

    bool Fightable() const { return buildBoss != nullptr && !scene.empty(); }
};

// Every boss, in the order of its index.
std::span<const BattleDefinition> Battles();
// The row of a command-line name, or of a boss; nullptr for a name no row has.
const BattleDefinition* FindBattle(std::string_view name);
const BattleDefinition* FindBattle(Boss boss);
// The command-line names of every row, in the table's order.
std::vector<std::string_view> BattleNames();

// The scene descriptor (a data asset) of a fightable battle's scene.
GameSceneEvent& BattleSceneDescriptor(const BattleDefinition& battle);

// Points a teleport's boss scenes (the menu's boss index, 再战) at every fightable battle's scene.
void PointAtBattleScenes(Teleport& teleport);

}  // namespace content
