/*
 * Plays whole and broken-off gauntlet runs on the one shared GauntletRun and checks the result,
 * what carries over between fights and what reaches the settings store. A run goes Begin, then
 * FightStarted and FightWon or FightLost for each fight; a third win or a defeat ends it and tells
 * the finish listeners. The run, the listeners and the store outlive a test, so TearDown cleans up
 * all three. The last tests cover how the fight order is saved, loaded and cycled.
 */
#include "shell/GauntletRun.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/SettingsStore.h"
#include "shell/BestTimeKey.h"
#include "shell/GauntletRunFinished.h"

namespace {

class GauntletRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store().DeleteAll();
        // The callback captures this fixture, so its handle is kept for TearDown; left registered,
        // it would write into a destroyed object at the next finish.
        heard_ = GauntletRunFinishedListeners().AddListener(
            [this](const GauntletResult& result) { finished.push_back(result); });
    }
    void TearDown() override {
        GauntletRunFinishedListeners().Remove(heard_);
        // Some tests stop in mid-run. The listener is gone by now, so ending the run here cannot
        // add to `finished`.
        GauntletRun::Get().Abandon();
        store().DeleteAll();
    }
    static platform::SettingsStore& store() { return platform::SettingsStore::Instance(); }

    // A whole run won at the given clocks (the timer at each boss's fall).
    GauntletResult WinRun(Difficulty d, float first, float second, float third) {
        GauntletRun& run = GauntletRun::Get();
        run.Begin(kDefaultGauntletOrder, d);
        // The clock runs on through the whole run and is not set back between fights, so callers
        // pass rising values.
        for (float clock : {first, second, third}) {
            run.FightStarted(100.0f, 5);
            run.FightWon(clock, 80.0f, 4, 5);
        }
        return run.result();
    }

    std::vector<GauntletResult> finished;

  private:
    platform::SceneEvent<const GauntletResult&>::Handle heard_ = 0;
};

TEST_F(GauntletRunTest, EachFightAddsItsSplitAndTheSplitsMakeTheRunsTime) {
    // Splits are differences of the clock: 75.5 - 30 = 45.5 and 120.25 - 75.5 = 44.75. With the
    // first 30 they add up to the last clock, 120.25.
    const GauntletResult run = WinRun(Difficulty::rusheng, 30.0f, 75.5f, 120.25f);
    ASSERT_EQ(run.reached(), 3);
    EXPECT_TRUE(run.victory);
    EXPECT_FLOAT_EQ(run.fights[0].split, 30.0f);
    EXPECT_FLOAT_EQ(run.fights[1].split, 45.5f);
    EXPECT_FLOAT_EQ(run.fights[2].split, 44.75f);
    EXPECT_FLOAT_EQ(run.total, 120.25f);
    EXPECT_EQ(run.fights[1].boss, Boss::TigerPioneer);
    EXPECT_FALSE(GauntletRun::Get().active());
    ASSERT_EQ(finished.size(), 1u) << "the finish hook is told once per run";
    EXPECT_FLOAT_EQ(finished[0].total, 120.25f);
}

TEST_F(GauntletRunTest, HealthCarriesAndEachWinAddsOneDrinkUpToAFullGourd) {
    struct Case {
        int drinksLeft, expected;
    };
    // Each case starts a new run and wins only its first fight: 3 drinks left become 4, while 5
    // stay 5, the full gourd.
    for (const Case c : {Case{0, 1}, Case{3, 4}, Case{4, 5}, Case{5, 5}}) {
        SCOPED_TRACE(c.drinksLeft);
        GauntletRun& run = GauntletRun::Get();
        run.Begin(kDefaultGauntletOrder, Difficulty::xingzhe);
        EXPECT_FALSE(run.carriedHealth()) << "the first fight starts fresh";
        run.FightStarted(100.0f, 5);
        run.FightWon(40.0f, 62.5f, c.drinksLeft, 5);
        ASSERT_TRUE(run.active());
        EXPECT_EQ(run.CurrentBoss(), Boss::TigerPioneer);
        EXPECT_FLOAT_EQ(run.clockBefore(), 40.0f);
        EXPECT_FLOAT_EQ(run.carriedHealth().value_or(-1.0f), 62.5f);
        EXPECT_EQ(run.carriedDrinks().value_or(-1), c.expected);
    }
}

TEST_F(GauntletRunTest, ADefeatEndsTheRunWhereItGotAndStoresNoBest) {
    GauntletRun& run = GauntletRun::Get();
    run.Begin({Boss::GuangZhi, Boss::DaShengCanQu, Boss::TigerPioneer}, Difficulty::qitian);
    run.FightStarted(100.0f, 5);
    run.FightWon(30.0f, 55.0f, 2, 5);
    run.FightStarted(55.0f, 3);
    // Lost at clock 50 after a win at 30: the lost fight gets a split of 20 and counts as reached,
    // so two fights are on record though one was won.
    run.FightLost(50.0f, 0.0f, 1);
    EXPECT_FALSE(run.active());
    const GauntletResult& r = run.result();
    ASSERT_EQ(r.reached(), 2);
    EXPECT_FALSE(r.victory);
    EXPECT_STREQ(r.outcome(), "defeat");
    EXPECT_EQ(r.fights[1].boss, Boss::DaShengCanQu);
    EXPECT_FALSE(r.fights[1].won);
    EXPECT_FLOAT_EQ(r.fights[1].split, 20.0f);
    EXPECT_FLOAT_EQ(r.fights[1].healthAtStart, 55.0f);
    EXPECT_FLOAT_EQ(r.total, 50.0f);
    EXPECT_FALSE(r.newRecord);
    EXPECT_FALSE(store().HasKey("连战-齐天"));
    ASSERT_EQ(finished.size(), 1u);
    // A fight reported after the run ended changes nothing.
    run.FightWon(90.0f, 10.0f, 1, 5);
    EXPECT_EQ(run.result().reached(), 2);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(GauntletRunTest, TheBestRunIsStoredUnderItsOwnKeyAndOnlyAStrictlyLowerTimeReplacesIt) {
    struct Step {
        float total;
        bool newRecord;
        float stored;
    };
    // The rows share one store and depend on their order: an equal 120 is no record, 130 leaves
    // 120 in place, and 119.5 replaces it.
    const Step steps[] = {
        {120.0f, true, 120.0f}, {120.0f, false, 120.0f}, {130.0f, false, 120.0f}, {119.5f, true, 119.5f}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.total);
        const GauntletResult run = WinRun(Difficulty::rusheng, 40.0f, 80.0f, s.total);
        EXPECT_EQ(run.newRecord, s.newRecord);
        EXPECT_FLOAT_EQ(store().GetFloat("连战-入圣", -1.0f), s.stored);
    }
    EXPECT_FALSE(store().HasKey("连战-行者"));
    EXPECT_FALSE(store().HasKey("大圣残躯-入圣")) << "a run's fights keep no boss's best";
}

TEST_F(GauntletRunTest, RestartRunsTheSameOrderAndDifficultyFromTheFirstFight) {
    GauntletRun& run = GauntletRun::Get();
    const GauntletOrder order{Boss::TigerPioneer, Boss::GuangZhi, Boss::DaShengCanQu};
    run.Begin(order, Difficulty::qitian);
    run.FightStarted(100.0f, 5);
    run.FightWon(30.0f, 20.0f, 0, 5);
    // By now the clock stands at 30 and a health of 20 is due to carry over; the restart has to
    // drop both but keep order and difficulty.
    run.Restart();
    EXPECT_TRUE(run.active());
    EXPECT_EQ(run.fightIndex(), 0);
    EXPECT_EQ(run.order(), order);
    EXPECT_EQ(run.difficulty(), Difficulty::qitian);
    EXPECT_FALSE(run.carriedHealth());
    EXPECT_FLOAT_EQ(run.clockBefore(), 0.0f);
}

TEST_F(GauntletRunTest, TheOrderIsKeptAndAnUnusableOneFallsBackToTheUsualOrder) {
    EXPECT_EQ(LoadGauntletOrder(store()), kDefaultGauntletOrder);
    SaveGauntletOrder(store(), {Boss::GuangZhi, Boss::DaShengCanQu, Boss::TigerPioneer});
    // One digit for each boss, in fight order.
    EXPECT_EQ(store().GetString(kGauntletOrderKey), "312");
    EXPECT_EQ(LoadGauntletOrder(store()),
              (GauntletOrder{Boss::GuangZhi, Boss::DaShengCanQu, Boss::TigerPioneer}));
    // A repeated boss, too few or too many digits, and letters are all refused, and the default is
    // used whole.
    for (const char* bad : {"112", "12", "1234", "abc", ""}) {
        SCOPED_TRACE(bad);
        store().SetString(kGauntletOrderKey, bad);
        EXPECT_EQ(LoadGauntletOrder(store()), kDefaultGauntletOrder);
    }
    store().SetFloat(kGauntletOrderKey, 123.0f);
    EXPECT_EQ(LoadGauntletOrder(store()), kDefaultGauntletOrder);
}

TEST_F(GauntletRunTest, TheOrderButtonWalksAllSixOrdersAndComesBack) {
    std::set<GauntletOrder> seen;
    GauntletOrder order = kDefaultGauntletOrder;
    for (int i = 0; i < 6; ++i) {
        seen.insert(order);
        std::set<Boss> bosses(order.begin(), order.end());
        EXPECT_EQ(bosses.size(), 3u);
        order = NextGauntletOrder(order);
    }
    // Three bosses have 3! = 6 orders, so six different ones in six steps means none was skipped
    // or repeated.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(order, kDefaultGauntletOrder);
}

}  // namespace
