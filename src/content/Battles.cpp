/*
 * Keeps one static table of boss battles and answers the lookups on it. A row holds plain data and
 * function pointers, so reading the table builds no boss, arena or scene; that happens when a
 * caller invokes the pointers. Two function templates adapt the different difficulty table classes
 * to one pair of signatures, and small adapters do the same for the boss builders. The lookups
 * return pointers and views into the table, which stay valid for the whole run. The last two
 * functions turn rows into scene descriptors and hang those on a teleport.
 */
#include "content/Battles.h"

#include <algorithm>
#include <array>
#include <string>

#include "bosses/DaShengCanQu.h"
#include "bosses/DaSheng_ToughLevel.h"
#include "bosses/GuangZhi.h"
#include "bosses/GuangZhi_ToughLevel.h"
#include "bosses/HXF_ToughLevel.h"
#include "bosses/TigerPioneer.h"
#include "content/BattleScene.h"
#include "content/CharacterAnimations.h"
#include "content/DaShengPrefab.h"
#include "content/GuangZhiPrefab.h"
#include "content/TigerPioneerPrefab.h"
#include "platform/core/Assets.h"
#include "shell/GameSceneEvent.h"
#include "shell/Teleport.h"

namespace content {
namespace {

// The names of the difficulty tables among the data assets.
constexpr char kGuangZhiTable[] = "guangzhi";
constexpr char kTigerPioneerTable[] = "tiger";
constexpr char kDaShengTable[] = "dasheng";

// Asset is a template argument, and a string literal cannot be one; that is why the asset names
// above are named arrays.
template <class Table, const char* Asset>
void SelectLevel(Difficulty level) {
    // Must be a reference: the setters change the asset itself, and a level set on a copy would be
    // lost on return.
    Table& table = platform::Assets::Get<Table>(Asset);
    switch (level) {
        case Difficulty::rusheng:
            table.SetToughLevel_rusheng();
            return;
        case Difficulty::qitian:
            table.SetToughLevel_qitian();
            return;
        // Leaves the switch for the call below it, so a value outside the three levels also ends
        // up as xingzhe.
        case Difficulty::xingzhe:
            break;
    }
    table.SetToughLevel_xingzhe();
}

// Adds one for each damage dictionary that holds entries: with xingzhe and qitian filled and
// rusheng empty, 1 + 0 + 1 gives 2.
template <class Table, const char* Asset>
int AuthoredLevels() {
    const Table& table = platform::Assets::Get<Table>(Asset);
    return int{!table.xingzhe_DamageDict.empty()} + int{!table.rusheng_DamageDict.empty()} +
           int{!table.qitian_DamageDict.empty()};
}

// Names the asset once for all three members, so select and levels cannot end up on different
// tables.
template <class Table, const char* Asset>
constexpr DifficultyTable DifficultyTableOf() {
    return {Asset, &SelectLevel<Table, Asset>, &AuthoredLevels<Table, Asset>};
}

// Fits the builder to the buildBoss signature. Only the target is set and the other options keep
// their defaults; stage.player must already be filled in, so BeginBattle comes first.
BossController& GuangZhiInBattle(const BattleStage& stage) {
    GuangZhiOptions options;
    options.target = stage.player;
    return BuildGuangZhi(options);
}

BossController& TigerPioneerInBattle(const BattleStage& stage) {
    TigerPioneerOptions options;
    options.target = stage.player;
    return BuildTigerPioneer(options);
}

BossController& DaShengInBattle(const BattleStage& stage) {
    DaShengOptions options;
    options.target = stage.player;
    return BuildDaSheng(options);
}

// A row's fighters member is a span and owns nothing, so these arrays need static lifetime.
constexpr std::array<std::string_view, 2> kDaShengFighters{kPlayerAnimation, kDaShengAnimation};
constexpr std::array<std::string_view, 2> kGuangZhiFighters{kPlayerAnimation, kGuangZhiAnimation};
constexpr std::array<std::string_view, 2> kTigerPioneerFighters{kPlayerAnimation, kTigerPioneerAnimation};

// In the order of the boss index: 1 DaSheng, 2 the Tiger Vanguard, 3 GuangZhi.
const BattleDefinition kBattles[] = {
    {
        .name = "dasheng",
        .boss = Boss::DaShengCanQu,
        .index = 1,
        .displayName = "大圣残躯",
        .scene = kDaShengScene,
        .difficulty = DifficultyTableOf<DaSheng_ToughLevel, kDaShengTable>(),
        .buildBoss = &DaShengInBattle,
        .arena = &CloudBoundPeak,
        .musicTheme = "battle_theme_dasheng",
        .sounds = sound::kDaShengSounds,
        .fighters = kDaShengFighters,
    },
    {
        .name = "tiger",
        .boss = Boss::TigerPioneer,
        .index = 2,
        .displayName = "虎先锋",
        .scene = kTigerPioneerScene,
        .difficulty = DifficultyTableOf<HXF_ToughLevel, kTigerPioneerTable>(),
        .buildBoss = &TigerPioneerInBattle,
        .arena = &RainDarkRavine,
        .musicTheme = "battle_theme_tiger",
        .sounds = sound::kTigerPioneerSounds,
        .fighters = kTigerPioneerFighters,
    },
    {
        .name = "guangzhi",
        .boss = Boss::GuangZhi,
        .index = 3,
        .displayName = "广智",
        .scene = kGuangZhiScene,
        .difficulty = DifficultyTableOf<GuangZhi_ToughLevel, kGuangZhiTable>(),
        .buildBoss = &GuangZhiInBattle,
        .arena = &BurntTempleAtDusk,
        .musicTheme = "battle_theme_guangzhi",
        .sounds = sound::kGuangZhiSounds,
        .fighters = kGuangZhiFighters,
    },
};

}  // namespace

std::span<const BattleDefinition> Battles() {
    return kBattles;
}

const BattleDefinition* FindBattle(std::string_view name) {
    const auto it = std::find_if(std::begin(kBattles), std::end(kBattles),
                                 [name](const BattleDefinition& b) { return b.name == name; });
    // The end iterator must not be dereferenced, so a miss becomes nullptr here. The comparison is
    // exact, including case.
    return it == std::end(kBattles) ? nullptr : &*it;
}

const BattleDefinition* FindBattle(Boss boss) {
    const auto it = std::find_if(std::begin(kBattles), std::end(kBattles),
                                 [boss](const BattleDefinition& b) { return b.boss == boss; });
    return it == std::end(kBattles) ? nullptr : &*it;
}

// The views refer to the table's string literals, so they outlive the returned vector.
std::vector<std::string_view> BattleNames() {
    std::vector<std::string_view> names;
    for (const BattleDefinition& battle : kBattles)
        names.push_back(battle.name);
    return names;
}

// The asset key comes from the scene name, for example "scene:GuangZhi". Rows with an empty scene
// would all share the key "scene:", so callers check Fightable first.
GameSceneEvent& BattleSceneDescriptor(const BattleDefinition& battle) {
    auto& descriptor = platform::Assets::Get<GameSceneEvent>("scene:" + std::string(battle.scene));
    descriptor.sceneType = SceneType::Location;
    descriptor.sceneReference = std::string(battle.scene);
    return descriptor;
}

void PointAtBattleScenes(Teleport& teleport) {
    for (const BattleDefinition& battle : Battles()) {
        // A skipped row leaves the teleport's field for that boss as it was.
        if (!battle.Fightable()) continue;
        GameSceneEvent& scene = BattleSceneDescriptor(battle);
        // The teleport has a separate field for each boss, so a new Boss value needs its own case
        // here as well as a table row.
        switch (battle.boss) {
            case Boss::DaShengCanQu:
                teleport.BossDashengScene = &scene;
                break;
            case Boss::TigerPioneer:
                teleport.BossTigerPioneerScene = &scene;
                break;
            case Boss::GuangZhi:
                teleport.BossGuangZhiScene = &scene;
                break;
        }
    }
}

}  // namespace content
