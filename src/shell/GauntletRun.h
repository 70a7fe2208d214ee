#pragma once
// 连战: the three bosses fought one after the other at one difficulty. The run lives across the
// battle scenes it passes through (a data asset, as the combat record is):
//
//   GauntletRun& run = GauntletRun::Get();
//   run.Begin(LoadGauntletOrder(store), Difficulty::rusheng);   the first fight's boss: run.CurrentBoss()
//   run.FightStarted(health, drinks);                            the fighter as the fight opens
//   run.FightWon(runClock, health, drinks, maxDrinks);           the next fight, or the run's end
//   run.FightLost(runClock, health, drinks);                     the run's end
//
// The fighter's health carries from one fight into the next; the gourd gains one drink per win, up
// to its full count. The run's clock is the battle timer carried on from fight to fight: each fight
// adds the time from its countdown's end to its fall (its split), so the run's time is the sum of
// its splits, and the time between fights (the victory, the way to the next arena, the countdown)
// counts no more than a single battle's countdown does.
//
// When the run ends, its best time is decided (under "连战-<difficulty>", strictly lower replaces
// it, as a boss's best time is) and GauntletRunFinished (GauntletRunFinished.h) is told the result.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Boss.h"
#include "shell/Difficulty.h"

namespace platform {
class SettingsStore;
}

// The name a run is recorded under: its best times are "连战-行者", "连战-入圣", "连战-齐天".
inline constexpr std::string_view kGauntletDisplayName = "连战";
// The settings-store key of the order the player set, as boss indices ("123").
inline constexpr std::string_view kGauntletOrderKey = "gauntlet_order";

using GauntletOrder = std::array<Boss, 3>;
inline constexpr GauntletOrder kDefaultGauntletOrder{Boss::DaShengCanQu, Boss::TigerPioneer, Boss::GuangZhi};

// The stored order, or the default (with a warning) when what is stored is not the three bosses
// once each.
GauntletOrder LoadGauntletOrder(const platform::SettingsStore& store);
void SaveGauntletOrder(platform::SettingsStore& store, const GauntletOrder& order);
// The order after `order` among the six, in a fixed round (every order is reached within five steps).
GauntletOrder NextGauntletOrder(const GauntletOrder& order);

// One fight of a run, as it ended.
struct GauntletFight {
    Boss boss = Boss::DaShengCanQu;
    bool won = false;
    float split = 0.0f;  // real seconds from the countdown's end to the fall
    float healthAtStart = 0.0f, healthAtEnd = 0.0f;
    int drinksAtStart = 0, drinksAtEnd = 0;
};

// A finished (or still running) run: what the result panel, the summary and the history show.
struct GauntletResult {
    Difficulty difficulty = Difficulty::xingzhe;
    GauntletOrder order = kDefaultGauntletOrder;
    std::vector<GauntletFight> fights;  // the fights fought, in order; the last one may be lost
    bool victory = false;               // all three won
    float total = 0.0f;                 // the run's time: the timer at the last fall
    bool newRecord = false;             // the total is the difficulty's new best run

    // How far the run got: the fight it ended in (1..3), 0 before any fight ended.
    int reached() const { return static_cast<int>(fights.size()); }
    const char* outcome() const { return victory ? "victory" : "defeat"; }
};

class GauntletRun {
  public:
    static GauntletRun& Get();

    // Starts a run in `order` at `difficulty`, the fighter fresh (full health, a full gourd).
    void Begin(const GauntletOrder& order, Difficulty difficulty);
    // Starts the same run again from its first fight (再战).
    void Restart();
    // Ends a run that is left unfinished (back to the menu): no result, no record.
    void Abandon();

    bool active() const { return active_; }
    Difficulty difficulty() const { return result_.difficulty; }
    const GauntletOrder& order() const { return result_.order; }
    int fightIndex() const { return static_cast<int>(result_.fights.size()); }  // 0..2 while active
    Boss CurrentBoss() const;
    bool LastFight() const { return fightIndex() == 2; }
    // The run's clock when the current fight began (the splits so far).
    float clockBefore() const { return clockBefore_; }
    // What the fighter brings into the current fight; nothing means fresh (full).
    std::optional<float> carriedHealth() const { return carriedHealth_; }
    std::optional<int> carriedDrinks() const { return carriedDrinks_; }

    void FightStarted(float health, int drinks);
    // `runClock`: the run's timer at the boss's fall (clockBefore() + this fight's time).
    void FightWon(float runClock, float health, int drinks, int maxDrinks);
    void FightLost(float runClock, float health, int drinks);

    // The run so far, or as it ended.
    const GauntletResult& result() const { return result_; }

  private:
    void EndFight(bool won, float runClock, float health, int drinks);
    void Finish(bool victory, float total);

    bool active_ = false;
    GauntletResult result_;
    float clockBefore_ = 0.0f;
    float startHealth_ = 0.0f;
    int startDrinks_ = 0;
    std::optional<float> carriedHealth_;
    std::optional<int> carriedDrinks_;
};
