/*
 * Checks a result block that, whenever it is switched on, plays its animations and writes the
 * current difficulty, with the new-record sign following half a game second later. Build() creates
 * and wires the block, then switches it off and returns it to rest, so the SetActive(true) in a
 * test is the showing under examination. Results are read from the animators' current states and
 * the text.
 */
#include "ui/Record.h"

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "shell/CombatRecord.h"
#include "support/TestWorld.h"

namespace {

using platform::Animator;
using platform::Object;

// One controller for every animator of the block: a resting state and one state per animation.
std::shared_ptr<const platform::AnimatorController> BlockController() {
    // Parsed once and shared by every animator. The state names must match the animation names
    // that Build() gives the record, or the IsName checks fail.
    static const auto result = platform::ParseAnimatorController(
        "record.json", R"({"layers": [{"name": "Base", "states": [{"name": "rest"}, {"name": "background"},
                           {"name": "tough"}, {"name": "time"}, {"name": "newRecord"}]}]})");
    // The error text is evaluated only when the check fails, so it is not dereferenced after a
    // successful parse.
    EXPECT_TRUE(result.ok()) << result.error->ToString();
    return result.controller;
}

class RecordTest : public platform::testing::WorldTest {
  protected:
    Animator& MakeAnimator(Object& o) {
        Animator& a = o.AddComponent<Animator>();
        a.SetController(BlockController());
        return a;
    }
    // The record block as the result panel holds it: built switched on, so that its animators
    // are ready, then switched off until the panel shows it, with every animator at rest.
    void Build(bool withAnimators) {
        combat.difficulty = "入圣";
        world.BeginBuild();
        block = &world.CreateObject("record");
        background = &MakeAnimator(*block);
        difficultyText = &block->CreateChild("difficulty").AddComponent<platform::Text>();
        record = &block->AddComponent<Record>();
        record->currentBossDifficulty = difficultyText;
        record->backGroundAnimation = "background";
        record->toughAnimation = "tough";
        record->timeAnimation = "time";
        record->newRecordAnimation = "newRecord";
        record->combatRecord = &combat;
        if (withAnimators) {
            tough = &MakeAnimator(block->CreateChild("tough"));
            time = &MakeAnimator(block->CreateChild("time"));
            newRecord = &MakeAnimator(block->CreateChild("newRecord"));
            newRecord->SetEnabled(false);
            record->toughAnim = tough;
            record->timeAnim = time;
            record->newRecordAnim = newRecord;
        }
        world.EndBuild();
        block->SetActive(false);
        // The block was active while the scene was built and may already have written its text.
        // Clearing it ties any text a test finds to a later showing.
        difficultyText->text.clear();
        for (Animator* a : {background, tough, time, newRecord}) {
            // Without the optional animators three of these pointers are still null.
            if (a != nullptr) a->Play("rest");
        }
        if (newRecord != nullptr) newRecord->SetEnabled(false);
    }

    CombatRecord combat;
    Object* block = nullptr;
    Animator *background = nullptr, *tough = nullptr, *time = nullptr, *newRecord = nullptr;
    platform::Text* difficultyText = nullptr;
    Record* record = nullptr;
};

TEST_F(RecordTest, ShowingTheBlockPlaysItsAnimationsAndWritesTheDifficulty) {
    Build(true);
    block->SetActive(true);
    // Build() never sets this field, so the record has to find the animator on its own object.
    EXPECT_EQ(record->record_background_anim.Get(), background);
    // No frame is stepped after the activation, so these animations have to start within it.
    EXPECT_TRUE(background->GetCurrentState().IsName("background"));
    EXPECT_TRUE(tough->GetCurrentState().IsName("tough"));
    EXPECT_TRUE(time->GetCurrentState().IsName("time"));
    EXPECT_EQ(difficultyText->text, "入圣");
    EXPECT_FALSE(newRecord->enabled());
}

TEST_F(RecordTest, TheNewRecordSignStartsHalfAGameSecondLater) {
    Build(true);
    block->SetActive(true);
    // Together with the 0.1 s below this brackets the delay: still off at 0.45 s, on at 0.55 s.
    StepSeconds(0.45);
    EXPECT_FALSE(newRecord->enabled());
    EXPECT_FALSE(newRecord->GetCurrentState().IsName("newRecord"));
    StepSeconds(0.1);
    EXPECT_TRUE(newRecord->enabled());
    EXPECT_TRUE(newRecord->GetCurrentState().IsName("newRecord"));
}

TEST_F(RecordTest, EachShowingPlaysAgainAndReadsTheDifficultyAgain) {
    Build(true);
    block->SetActive(true);
    StepSeconds(1.0);
    block->SetActive(false);
    combat.difficulty = "齐天";
    // Left in its "tough" state, the animator would pass the check below even if nothing played
    // again.
    tough->Play("rest");
    block->SetActive(true);
    EXPECT_TRUE(tough->GetCurrentState().IsName("tough"));
    EXPECT_EQ(difficultyText->text, "齐天");
}

TEST_F(RecordTest, AnimatorsLeftUnsetAreSkipped) {
    Build(false);
    block->SetActive(true);
    // Long enough to pass the half second delay, so the late new-record step also meets its unset
    // animator.
    StepSeconds(1.0);
    EXPECT_TRUE(background->GetCurrentState().IsName("background"));
    EXPECT_EQ(difficultyText->text, "入圣");
}

}  // namespace
