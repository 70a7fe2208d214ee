/*
 * Checks the life of the single CountManager and when its counters are cleared. The first one
 * added becomes Instance() and outlives its scene, a later one is destroyed, and destroying the
 * holder frees the place. Battle counters go to zero on the first frame and on the new-game
 * channel, while the kept ones run on. The tests reach the counters through two tables of member
 * pointers, and ProbedCountManager reveals whether a duplicate lived to its first frame.
 */
#include "shell/CountManager.h"

#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "shell/EventChannels.h"
#include "support/TestWorld.h"

namespace {

using Counter = std::int32_t CountManager::*;

// The ten counters a battle shows, zeroed on the first frame, and the five that are left alone.
constexpr Counter kZeroed[] = {&CountManager::ballCount,
                               &CountManager::cumulativeHarm,
                               &CountManager::maximumDamagePerShot,
                               &CountManager::criticalHitDamage,
                               &CountManager::cumulativeInjury,
                               &CountManager::medicineCount,
                               &CountManager::drinkCount,
                               &CountManager::perfectDodgeCount,
                               &CountManager::parryCount,
                               &CountManager::fourBallHeavyATKCount};
constexpr Counter kKept[] = {&CountManager::fashu1_Count, &CountManager::fashu2_Count,
                             &CountManager::fashu3_Count, &CountManager::fashu4_Count,
                             &CountManager::jingPoCount};

// Counts first frames, to show that a duplicate never reaches one.
class ProbedCountManager : public CountManager {
  public:
    // Static, because the duplicates it watches are destroyed and could not be asked afterwards.
    static inline int firstFrames = 0;

  protected:
    void OnFirstFrame() override {
        ++firstFrames;
        CountManager::OnFirstFrame();
    }
};

// Numbers the counters upwards along the two tables, so each gets its own value: from 1, the ten
// battle counters hold 1 to 10 and the kept ones 11 to 15. The checks count up in the same order.
void FillCounters(CountManager& m, std::int32_t start) {
    for (Counter c : kZeroed)
        m.*c = start++;
    for (Counter c : kKept)
        m.*c = start++;
}

class CountManagerTest : public platform::testing::WorldTest {
  protected:
    // The static count outlives a test, so it has to be reset here.
    void SetUp() override { ProbedCountManager::firstFrames = 0; }
};

TEST_F(CountManagerTest, AllCountersStartAtZero) {
    CountManager& m = world.CreateObject("stats").AddComponent<CountManager>();
    for (Counter c : kZeroed)
        EXPECT_EQ(m.*c, 0);
    for (Counter c : kKept)
        EXPECT_EQ(m.*c, 0);
    EXPECT_EQ(m.uIManager, nullptr);
}

TEST_F(CountManagerTest, TheFirstFrameZeroesTheBattleCountersOnly) {
    CountManager& m = world.CreateObject("stats").AddComponent<CountManager>();
    // The place is taken as soon as the component is added, before any frame has run.
    ASSERT_EQ(CountManager::Instance(), &m);
    FillCounters(m, 1);
    Step();
    for (Counter c : kZeroed)
        EXPECT_EQ(m.*c, 0);
    // Skips the values given to the zeroed counters: 1 + 10 = 11 is what the first kept counter
    // must still hold.
    std::int32_t expected = 1 + static_cast<std::int32_t>(std::size(kZeroed));
    for (Counter c : kKept)
        EXPECT_EQ(m.*c, expected++);

    // Counting afterwards is not undone by later frames.
    m.ballCount += 4;
    Step(3);
    EXPECT_EQ(m.ballCount, 4);
}

TEST_F(CountManagerTest, TheFirstInstanceSurvivesSceneChanges) {
    platform::SceneRegistry::Register("counting-scene", [](platform::Scene&) {
        platform::World::Current().CreateObject("stats").AddComponent<CountManager>();
    });
    world.LoadScene("counting-scene", platform::LoadSceneMode::Additive);
    Step();
    CountManager* first = CountManager::Instance();
    ASSERT_NE(first, nullptr);
    // Being in the persistent scene is what lets it survive the unloading of the scene that
    // created it.
    EXPECT_TRUE(first->object().scene()->persistent());

    world.UnloadScene("counting-scene");
    Step();
    EXPECT_EQ(CountManager::Instance(), first);
    EXPECT_FALSE(first->IsDestroyed());
}

TEST_F(CountManagerTest, ASecondInstanceIsDestroyedBeforeItsFirstFrameAndTheCountsStay) {
    auto& first = world.CreateObject("stats").AddComponent<ProbedCountManager>();
    Step();
    // The first frame must be over before the counters are filled, or it would zero them.
    ASSERT_EQ(ProbedCountManager::firstFrames, 1);
    FillCounters(first, 10);

    platform::SceneRegistry::Register("battle-with-stats", [](platform::Scene&) {
        platform::World::Current().CreateObject("stats copy").AddComponent<ProbedCountManager>();
    });
    world.LoadScene("battle-with-stats", platform::LoadSceneMode::Additive);
    // Several frames give a copy that wrongly survived the chance to run its first frame and be
    // counted.
    Step(3);

    EXPECT_EQ(CountManager::Instance(), &first);
    EXPECT_EQ(world.FindByName("stats copy"), nullptr);
    EXPECT_EQ(ProbedCountManager::firstFrames, 1);
    // Values 10 to 24 must be intact, so neither the copy's arrival nor its removal touched the
    // first instance.
    std::int32_t expected = 10;
    for (Counter c : kZeroed)
        EXPECT_EQ(first.*c, expected++);
    for (Counter c : kKept)
        EXPECT_EQ(first.*c, expected++);
}

TEST_F(CountManagerTest, ADuplicateAddedDirectlyIsDestroyedAtOnce) {
    auto& first = world.CreateObject("stats").AddComponent<CountManager>();
    auto& copy = world.CreateObject("copy").AddComponent<ProbedCountManager>();
    // Checked before the next step: the copy's whole object is already marked destroyed when
    // AddComponent returns.
    EXPECT_TRUE(copy.object().IsDestroyed());
    EXPECT_EQ(CountManager::Instance(), &first);
    Step();
    EXPECT_EQ(ProbedCountManager::firstFrames, 0);
    EXPECT_EQ(world.FindByName("copy"), nullptr);
}

TEST_F(CountManagerTest, DestroyingTheInstanceFreesTheSlotForANewOne) {
    auto& first = world.CreateObject("stats").AddComponent<CountManager>();
    first.object().Destroy();
    // The place is free at once, without waiting for the step that follows.
    EXPECT_EQ(CountManager::Instance(), nullptr);
    Step();

    auto& next = world.CreateObject("stats again").AddComponent<CountManager>();
    EXPECT_EQ(CountManager::Instance(), &next);
    EXPECT_FALSE(next.object().IsDestroyed());
}

}  // namespace

namespace {

// Each battle starts from zero: the new-game channel zeroes the battle's counters as the first
// frame does, and the spell counters run on.
TEST_F(CountManagerTest, TheNewGameChannelZeroesTheBattleCountersOnly) {
    // Channels outlive the components that listen to them.
    VoidEvent& newGame = platform::Assets::Get<VoidEvent>("test:newGame");
    CountManager& m = world.CreateObject("stats").AddComponent<CountManager>();
    m.newGameEvent = &newGame;
    m.SetEnabled(false);
    m.SetEnabled(true);  // listens from its next enabling, as a scene-built one does from the start
    Step();
    // Filled after the first frame, so the zeros below can come only from the channel.
    FillCounters(m, 1);
    newGame.RaisedEvent();
    for (Counter c : kZeroed)
        EXPECT_EQ(m.*c, 0);
    std::int32_t expected = 1 + static_cast<std::int32_t>(std::size(kZeroed));
    for (Counter c : kKept)
        EXPECT_EQ(m.*c, expected++);
}

// Disabling has to take the component off the channel's list. It is first enabled with the channel
// set, so that there is a listener to remove.
TEST_F(CountManagerTest, ADisabledCounterIgnoresTheNewGameChannel) {
    // Channels outlive the components that listen to them.
    VoidEvent& newGame = platform::Assets::Get<VoidEvent>("test:newGame");
    CountManager& m = world.CreateObject("stats").AddComponent<CountManager>();
    m.newGameEvent = &newGame;
    m.SetEnabled(false);
    m.SetEnabled(true);
    Step();
    m.SetEnabled(false);
    // Set after the first frame, which would have zeroed it, so a lost 7 could only be the
    // channel's doing.
    m.ballCount = 7;
    newGame.RaisedEvent();
    EXPECT_EQ(m.ballCount, 7);
}

}  // namespace
