/*
 * Drives the ball queue frame by frame and checks which balls a press takes, what it reports and
 * when new balls arrive. A press goes through Check with a slot counted from 1 and a parry flag: a
 * plain press takes a run of equal balls, a parry press takes one ball and may begin or confirm a
 * combo. The fixture gathers returnEvent calls as (index, count) pairs, while a recording fighter
 * keeps the combo calls. Most presses work on rows laid by hand; the spawning tests fill the
 * prefab lists before the first frame and let the routine build the row.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "queue/ChosenBallPrefab.h"
#include "queue/SkillQueueUser.h"
#include "queue/Spawner.h"
#include "shell/CountManager.h"
#include "support/TestWorld.h"

namespace {

using platform::Object;

// Records combo calls in order as text, so "begin2" is BeginFirstCombo(2). It leaves the flags it
// inherits alone, so they keep the value a test gives them.
struct StandInFighter : SkillQueueUser {
    std::vector<std::string> calls;
    void BeginFirstCombo(int t) override { calls.push_back("begin" + std::to_string(t)); }
    void ComfirmCombo(int t) override { calls.push_back("confirm" + std::to_string(t)); }
};

class SpawnerTest : public platform::testing::WorldTest {
  protected:
    StandInFighter fighter;
    CountManager* counts = nullptr;
    Object* queueObject = nullptr;
    Object* spawnPoint = nullptr;
    Spawner* queue = nullptr;
    std::vector<std::pair<int, int>> events;

    // Builds a fresh queue, runs its first frame, then lays the given row. No prefab lists are
    // set, so the row holds just the balls a test adds.
    template <class T = Spawner>
    void Make(std::vector<std::string> rowTags = {}) {
        counts = &world.CreateObject("counts").AddComponent<CountManager>();
        queueObject = &world.CreateObject("queue");
        spawnPoint = &queueObject->CreateChild("spawnPoint");
        spawnPoint->transform.localPosition = {100, 50};
        queue = &queueObject->AddComponent<T>();
        queue->character = &fighter;
        queue->spawnPoint = spawnPoint;
        // Tests built on this step through about 1.5 seconds at most, so no second batch falls due
        // within them.
        queue->spawnInterval = 5.0f;
        queue->returnEvent.AddListener([this](int index, int count) { events.emplace_back(index, count); });
        Step();  // counters zeroed, spawn routine started on an empty set
        for (const std::string& tag : rowTags)
            Add(tag);
    }
    // Puts a ball at the tail of the row, as a spawn would.
    void Add(const std::string& tag) {
        // The tag doubles as the object's name because Row reads names.
        Object& ball = queueObject->CreateChild(tag);
        ball.tag = tag;
        queue->spawnedChildren.emplace_back(&ball);
    }
    // Lists the row from slot 1 onwards. An entry whose reference no longer holds an object shows
    // as "-" and still takes up its slot.
    std::vector<std::string> Row() const {
        std::vector<std::string> tags;
        for (const auto& b : queue->spawnedChildren)
            tags.push_back(b ? b->name : "-");
        return tags;
    }
};

// A plain press takes the pressed ball and its equal neighbours, four at most. In the first case
// slot 5 lies in the run of slots 4 to 6, so three balls go and the event (1, 3) comes three
// times, once per ball. Six slash balls lose four wherever the press lands. The index depends on
// the tag: slash 1, stand 2, ding 4.
TEST_F(SpawnerTest, GroupPressesTakeTheRunAroundThePressedBall) {
    struct Case {
        std::vector<std::string> row;
        int slot;
        std::vector<std::string> left;
        int groupSize;
        int index;
    };
    const std::vector<std::string> sixSlash(6, "slash");
    const Case cases[] = {
        {{"slash", "slash", "stand", "slash", "slash", "slash"}, 5, {"slash", "slash", "stand"}, 3, 1},
        {sixSlash, 3, {"slash", "slash"}, 4, 1},
        {sixSlash, 1, {"slash", "slash"}, 4, 1},
        {sixSlash, 6, {"slash", "slash"}, 4, 1},
        {{"slash", "slash", "slash", "stand"}, 3, {"stand"}, 3, 1},
        {{"jab", "stand", "jab"}, 2, {"jab", "jab"}, 1, 2},
        {{"ding", "ding"}, 1, {}, 2, 4},
    };
    for (const Case& c : cases) {
        Make(c.row);
        // The list belongs to the fixture and outlives the queue of the previous case.
        events.clear();
        // Raised before the press, because a group press that succeeds must lower it again.
        fighter.allowPress = true;
        queue->Check(c.slot, false);
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " of " << c.row.size());
        EXPECT_EQ(Row(), c.left);
        const std::vector<std::pair<int, int>> expected(c.groupSize, std::pair{c.index, c.groupSize});
        EXPECT_EQ(events, expected);
        EXPECT_EQ(counts->ballCount, c.groupSize);
        EXPECT_FALSE(fighter.allowPress);
        // Clears the old queue and counter, so the next Make starts from an empty world and a ball
        // count of zero.
        world.DestroyEverything();
    }
}

TEST_F(SpawnerTest, ConsumedBallsGoHighestSlotFirst) {
    Make({"slash", "slash", "stand", "slash", "slash", "slash"});
    // Taken before the press, since the row drops these entries as their balls go.
    const Object* group[3] = {queue->spawnedChildren[3].Get(), queue->spawnedChildren[4].Get(),
                              queue->spawnedChildren[5].Get()};
    std::vector<std::string> goneAtEachEvent;
    // Takes a snapshot at each event: a digit for a slot already destroyed, a dot for one still
    // there. The first snapshot is "..6", so a ball is destroyed before its own event is raised.
    queue->returnEvent.AddListener([&](int, int) {
        std::string gone;
        for (int slot = 0; slot < 3; ++slot)
            gone += group[slot]->IsDestroyed() ? char('4' + slot) : '.';
        goneAtEachEvent.push_back(gone);
    });
    queue->Check(5, false);
    EXPECT_EQ(goneAtEachEvent, (std::vector<std::string>{"..6", ".56", "456"}));
}

TEST_F(SpawnerTest, PressesThatFindNothingChangeNothing) {
    Make({"slash", "stand", "jab", "slash", "slash"});
    fighter.allowPress = true;
    // With five balls, 6 is the first slot past the end; 0 and -1 lie below the first slot.
    for (int slot : {7, 0, -1, 6})
        queue->Check(slot, false);
    // The entry stays in the row with an empty reference, so the size is still 5 and a press on
    // slot 2 meets no ball.
    queue->spawnedChildren[1]->Destroy();  // gone from outside
    queue->Check(2, false);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(fighter.allowPress);
    EXPECT_EQ(queue->spawnedChildren.size(), 5u);
    EXPECT_EQ(counts->ballCount, 0);
}

// A parry press reports a count of 1 and picks its index from the tag and the fighter's state.
// Slash gives 6 when it begins a combo and 7 when it confirms one, stand gives 8 and 9, and jab
// gives 10 both ways. A light attack still counts as a beginning. Ding and solidStone keep 4 and 5
// and call no combo method, though solidStone still logs the confirm line.
TEST_F(SpawnerTest, ParryPresses) {
    struct Case {
        bool canCombo, isAttack, isLight;
        std::string tag;
        std::pair<int, int> event;
        std::vector<std::string> calls;
        int combo;
        bool logsConfirm;
    };
    const Case cases[] = {
        {false, false, false, "stand", {2, 1}, {}, 0, false},
        {true, false, false, "slash", {6, 1}, {"begin1"}, 1, false},
        {true, true, true, "stand", {8, 1}, {"begin2"}, 1, false},
        {true, false, false, "jab", {10, 1}, {"begin3"}, 1, false},
        {true, false, false, "ding", {4, 1}, {}, 0, false},
        {true, true, false, "jab", {10, 1}, {"confirm3"}, 0, true},
        {true, true, false, "slash", {7, 1}, {"confirm1"}, 0, true},
        {true, true, false, "stand", {9, 1}, {"confirm2"}, 0, true},
        {true, true, false, "solidStone", {5, 1}, {}, 0, true},
    };
    for (const Case& c : cases) {
        // The ball after the pressed one has the same tag, so a group press would take at least
        // two. Two balls left over show that the parry took one.
        Make({"slash", c.tag, c.tag});
        events.clear();
        fighter.calls.clear();
        // Log lines from an earlier case would otherwise satisfy the confirm check.
        log.Clear();
        fighter.canCombo = c.canCombo;
        fighter.isAttack = c.isAttack;
        fighter.isLightAttack = c.isLight;
        fighter.allowPress = true;
        queue->Check(2, true);
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(events, (std::vector<std::pair<int, int>>{c.event}));
        EXPECT_EQ(fighter.calls, c.calls);
        EXPECT_EQ(queue->combo, c.combo);
        EXPECT_EQ(log.Contains("斩棍"), c.logsConfirm);
        EXPECT_EQ(queue->spawnedChildren.size(), 2u) << "only the pressed ball goes";
        EXPECT_TRUE(fighter.allowPress);
        EXPECT_EQ(counts->ballCount, 0);
        world.DestroyEverything();
    }
}

// Each first press starts its own one-second reset, and a later press does not cancel it. Presses
// fall at 0, 0.5 and 1.01 seconds. The first reset clears the combo at 1.0, and the second, due at
// 1.5, clears the third press when that is only half a second old.
TEST_F(SpawnerTest, ComboClearsOneRealSecondAfterEachFirstPressEvenWhenPaused) {
    Make({"slash", "slash", "slash"});
    fighter.canCombo = true;
    // Slot 1 serves for all three presses, because the row closes up after each one.
    queue->Check(1, true);
    StepSeconds(0.5);
    queue->Check(1, true);
    EXPECT_EQ(queue->combo, 2);
    platform::Time::timeScale = 0.0f;
    StepSeconds(0.51);
    EXPECT_EQ(queue->combo, 0) << "the first press's reset fires in real time";
    EXPECT_TRUE(log.Contains("清空combo"));
    queue->Check(1, true);
    EXPECT_EQ(queue->combo, 1);
    StepSeconds(0.5);
    EXPECT_EQ(queue->combo, 0) << "the second press's reset fires too";
}

class SpawningTest : public SpawnerTest {
  protected:
    void Configure(Prefab chosen) {
        ChosenBallPrefab& set = ChosenBallPrefab::Asset();
        set.currentPrefab = chosen;
        Make();
    }
};

// Builds the queue by hand, because the chosen set and prefab lists must be in place before the
// first frame brings the first batch. Batches of three give 3, 6 and 9 balls, then one more fills
// the row at 10.
TEST_F(SpawningTest, BatchesComeEverySpawnIntervalOfScaledTimeUpToCapacity) {
    counts = &world.CreateObject("counts").AddComponent<CountManager>();
    queueObject = &world.CreateObject("queue");
    spawnPoint = &queueObject->CreateChild("spawnPoint");
    queue = &queueObject->AddComponent<Spawner>();
    queue->spawnPoint = spawnPoint;
    queue->chosenBallPrefab = &ChosenBallPrefab::Asset();
    queue->chosenBallPrefab->currentPrefab = Prefab::prefab4;
    // Filled as well, so that jab balls in the row prove that prefab4 selects childPrefabs4.
    queue->childPrefabs1 = {{"slash", nullptr}};
    queue->childPrefabs4 = {{"jab", nullptr}};
    queue->spawnInterval = 1.0f;
    Step();
    EXPECT_EQ(queue->spawnedChildren.size(), 3u) << "the first batch comes on the first frame";
    EXPECT_EQ(queue->spawnedChildren.front()->tag, "jab");
    StepSeconds(1.0);
    EXPECT_EQ(queue->spawnedChildren.size(), 6u);
    // Three intervals pass in real time without a batch, and they are not made up for later: one
    // second after time resumes brings just one.
    platform::Time::timeScale = 0.0f;
    StepSeconds(3.0);
    EXPECT_EQ(queue->spawnedChildren.size(), 6u) << "no batch while time stands still";
    platform::Time::timeScale = 1.0f;
    StepSeconds(1.0);
    EXPECT_EQ(queue->spawnedChildren.size(), 9u);
    StepSeconds(1.0);
    EXPECT_EQ(queue->spawnedChildren.size(), 10u) << "at 9 one ball fits";
    StepSeconds(1.0);
    EXPECT_EQ(queue->spawnedChildren.size(), 10u);
}

TEST_F(SpawningTest, BallsSlideToTheirSlotsAndCloseUpAfterAPress) {
    counts = &world.CreateObject("counts").AddComponent<CountManager>();
    queueObject = &world.CreateObject("queue");
    spawnPoint = &queueObject->CreateChild("spawnPoint");
    spawnPoint->transform.localPosition = {10, 20};
    queue = &queueObject->AddComponent<SpawnerMobile>();
    queue->spawnPoint = spawnPoint;
    queue->chosenBallPrefab = &ChosenBallPrefab::Asset();
    queue->chosenBallPrefab->currentPrefab = Prefab::prefab2;
    queue->childPrefabs2 = {{"slash", nullptr}};
    queue->character = &fighter;
    Step();
    // Gives the balls time to finish sliding, as positions are checked next.
    StepSeconds(0.4);
    ASSERT_EQ(queue->spawnedChildren.size(), 3u);
    const float step = queue->currentSpacing.x;
    EXPECT_LT(step, 0.0f) << "the touch row grows leftwards";
    // Slot 3 lies two spacings from the spawn point's x of 10. The sign is already in the spacing,
    // so the same sum holds for a row growing either way.
    EXPECT_NEAR(queue->spawnedChildren[2]->transform.position().x, 10 + 2 * step, 1e-3);
    // Raised so that lowering it would show; the plain Spawner does lower it on a group press.
    fighter.allowPress = true;
    queue->Check(1, false);
    EXPECT_TRUE(fighter.allowPress) << "the touch queue leaves allowPress alone";
    Step();
    EXPECT_TRUE(queue->spawnedChildren.empty()) << "three slash balls in a row go together";
}

}  // namespace
