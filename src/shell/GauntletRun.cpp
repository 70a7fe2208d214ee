/*
 * Keeps the state of a run of three boss fights and the stored order they come in. Begin resets
 * everything; FightStarted then opens each fight and FightWon or FightLost closes it, both through
 * EndFight, which adds to result_.fights. The clock values passed in are totals for the whole run,
 * so clockBefore_ is needed to get one fight's time. A third win or any loss goes to Finish, which
 * settles the record and reports the result.
 */
#include "shell/GauntletRun.h"

#include <algorithm>

#include "platform/core/Assets.h"
#include "platform/core/Excerpt.h"
#include "platform/core/Log.h"
#include "platform/core/SettingsStore.h"
#include "shell/BestTimeKey.h"
#include "shell/GauntletRunFinished.h"

namespace {

// The six orders of the three bosses, in the round the menu's order button walks.
constexpr GauntletOrder kOrders[] = {
    {Boss::DaShengCanQu, Boss::TigerPioneer, Boss::GuangZhi},
    {Boss::DaShengCanQu, Boss::GuangZhi, Boss::TigerPioneer},
    {Boss::TigerPioneer, Boss::DaShengCanQu, Boss::GuangZhi},
    {Boss::TigerPioneer, Boss::GuangZhi, Boss::DaShengCanQu},
    {Boss::GuangZhi, Boss::DaShengCanQu, Boss::TigerPioneer},
    {Boss::GuangZhi, Boss::TigerPioneer, Boss::DaShengCanQu},
};

}  // namespace

// Spells out each order as SaveGauntletOrder does and compares whole texts, so a repeated boss, a
// missing digit or an extra character matches nothing and gives the default.
GauntletOrder LoadGauntletOrder(const platform::SettingsStore& store) {
    if (!store.HasKey(kGauntletOrderKey)) return kDefaultGauntletOrder;
    const std::string stored = store.GetString(kGauntletOrderKey);
    for (const GauntletOrder& order : kOrders) {
        std::string digits;
        for (Boss b : order)
            digits.push_back(static_cast<char>('0' + BossIndex(b)));
        if (digits == stored) return order;
    }
    platform::Log::Warning(
        "连战 order \"{}\" is not the three bosses once each; the run keeps the usual order",
        platform::Excerpt(stored));
    return kDefaultGauntletOrder;
}

void SaveGauntletOrder(platform::SettingsStore& store, const GauntletOrder& order) {
    std::string digits;
    for (Boss b : order)
        digits.push_back(static_cast<char>('0' + BossIndex(b)));
    store.SetString(kGauntletOrderKey, digits);
    store.Save();
}

GauntletOrder NextGauntletOrder(const GauntletOrder& order) {
    const auto* it = std::find(std::begin(kOrders), std::end(kOrders), order);
    // The last order wraps to the first, and an order outside the table starts there too. The end
    // test stands first so that it + 1 is not formed from the end.
    if (it == std::end(kOrders) || it + 1 == std::end(kOrders)) return kOrders[0];
    return *(it + 1);
}

GauntletRun& GauntletRun::Get() {
    return platform::Assets::Get<GauntletRun>("GauntletRun");
}

void GauntletRun::Begin(const GauntletOrder& order, Difficulty difficulty) {
    active_ = true;
    result_ = GauntletResult{};
    result_.order = order;
    result_.difficulty = difficulty;
    clockBefore_ = 0.0f;
    startHealth_ = 0.0f;
    startDrinks_ = 0;
    carriedHealth_.reset();
    carriedDrinks_.reset();
    platform::Log::Info("连战 begins at {}: {} → {} → {}", DifficultyDisplayName(difficulty),
                        BossDisplayName(order[0]), BossDisplayName(order[1]), BossDisplayName(order[2]));
}

void GauntletRun::Restart() {
    // These must be copies: Begin takes the order by reference and resets result_ before reading
    // it, so passing result_.order itself would hand over an order already cleared.
    const GauntletOrder order = result_.order;
    const Difficulty difficulty = result_.difficulty;
    Begin(order, difficulty);
}

void GauntletRun::Abandon() {
    if (active_) platform::Log::Info("连战 left after {} of 3 fights", fightIndex());
    // Only the flag goes: nothing is reported or recorded, and result_ keeps its order and
    // difficulty, which Restart reads.
    active_ = false;
}

Boss GauntletRun::CurrentBoss() const {
    // Once the third fight is recorded the index is 3, so it is held at 2 to stay inside the
    // order.
    return result_.order[static_cast<std::size_t>(std::min(fightIndex(), 2))];
}

// Call this before each fight ends: EndFight copies these values into the fight's entry, and
// without a new call it would repeat those of the fight before.
void GauntletRun::FightStarted(float health, int drinks) {
    startHealth_ = health;
    startDrinks_ = drinks;
}

void GauntletRun::FightWon(float runClock, float health, int drinks, int maxDrinks) {
    if (!active_) return;
    // Comes first so that fightIndex() below counts this fight, and so that the split is taken
    // before clockBefore_ moves. With wins at 40 and 95 seconds, the second split is 55.
    EndFight(true, runClock, health, drinks);
    if (fightIndex() == 3) {
        Finish(true, runClock);
        return;
    }
    // Handed on to the next fight: with a maximum of 3, ending on 1 drink carries 2, and ending on
    // 3 still carries 3.
    clockBefore_ = runClock;
    carriedHealth_ = health;
    // A win refills the gourd by one drink, never past full.
    carriedDrinks_ = std::clamp(drinks + 1, 0, std::max(maxDrinks, 0));
}

void GauntletRun::FightLost(float runClock, float health, int drinks) {
    if (!active_) return;
    EndFight(false, runClock, health, drinks);
    Finish(false, runClock);
}

void GauntletRun::EndFight(bool won, float runClock, float health, int drinks) {
    GauntletFight fight;
    // Read before the push_back below, which moves fightIndex() on to the next boss.
    fight.boss = CurrentBoss();
    fight.won = won;
    // The run's clock never runs backwards: a fight takes its own time, zero at the least.
    fight.split = std::max(runClock - clockBefore_, 0.0f);
    fight.healthAtStart = startHealth_;
    fight.healthAtEnd = health;
    fight.drinksAtStart = startDrinks_;
    fight.drinksAtEnd = drinks;
    result_.fights.push_back(fight);
    platform::Log::Info("连战 fight {} ({}): {} in {:.3f} s", fightIndex(), BossDisplayName(fight.boss),
                        won ? "won" : "lost", fight.split);
}

void GauntletRun::Finish(bool victory, float total) {
    // Cleared before the result is reported, so a FightWon or FightLost arriving from then on is
    // ignored.
    active_ = false;
    result_.victory = victory;
    result_.total = std::max(total, 0.0f);
    // Only a whole run is a time to beat; a lost one is never read or written.
    result_.newRecord = victory && StoreIfBest(platform::SettingsStore::Instance(), kGauntletDisplayName,
                                               DifficultyDisplayName(result_.difficulty), result_.total);
    // Comes last, when the total and the record flag are already in the result.
    GauntletRunFinished(result_);
}
