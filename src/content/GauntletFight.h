#pragma once
// 连战 in the battle scenes: starting a run, going from one fight to the next, and what a fight of
// a run adds to its battle (the fighter's carried health and gourd, the run's clock on the HUD,
// the way to the next boss, and the splits beside the end panels).
//
//   BeginGauntlet(Difficulty::rusheng);   the run in the stored order; the first fight's scene
//   ... FinishBattle, in a run:           WireGauntletFight(parts) and the flow's Won / Lost
//
// A fight won with bosses still to come shows the victory characters, then the next boss's name,
// then fades to its arena; the last win and a defeat end the run with the usual panels, the run's
// splits beside them.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/Difficulty.h"

namespace platform {
class Object;
class Text;
}  // namespace platform
class Character;
class Data;
class PlayerStatBar;
class Teleport;
class TimeManager;

namespace content {

struct BattleHud;

// The command-line name of the run (--battle gauntlet).
inline constexpr std::string_view kGauntletBattleName = "gauntlet";

// Starts a run at `difficulty` in the order the player set (the settings store) and requests its
// first fight: the combat record names the run and the difficulty, as the menu's hold does.
void BeginGauntlet(Difficulty difficulty);

// The parts of a fight's battle a run works with.
struct GauntletFightParts {
    platform::Object* manager = nullptr;  // the battle manager: the flow goes on it
    const BattleHud* hud = nullptr;
    Character* character = nullptr;
    Data* player = nullptr;
    TimeManager* timer = nullptr;
    Teleport* teleport = nullptr;
};

// A fight of the run that is on: carries the fighter in, keeps the run's clock, and ends the fight
// for the run.
class GauntletFightFlow : public platform::Component {
  public:
    platform::Ref<Character> character;
    platform::Ref<Data> player;
    platform::Ref<PlayerStatBar> statBar;
    platform::Ref<TimeManager> timer;
    platform::Ref<platform::Object> transition;  // the next boss's name between two fights
    platform::Ref<platform::Text> transitionFight, transitionBoss;
    platform::Ref<platform::Object> newRecord;  // the result panel's new-record sign
    float victorySeconds = 5.0f;                // the victory characters, before the way on
    float transitionSeconds = 2.5f;             // the next boss's name, before the fade

    // The countdown's end: the timer goes on from the run's clock.
    void FightBegins();
    // The boss fell / the fighter fell (after the timer stopped).
    void Won();
    void Lost();

  protected:
    void OnFirstFrame() override;

  private:
    platform::Routine OnToNextFight();
    void ShowRunTime();
    int Drinks() const;
    float RunClock() const;
};

// Adds the run's parts to a fight being built; the caller routes the fight's end to the flow.
GauntletFightFlow& WireGauntletFight(const GauntletFightParts& parts);

// Requests the run's current fight (its boss's table set to the run's difficulty first).
void GoToGauntletFight();

}  // namespace content
