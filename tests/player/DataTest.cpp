/*
 * Checks how a fighter's health, guard, invulnerability, freeze, parry and knock-out state answer
 * to blows, heals and the passing of time. The set-up builds one fighter, and its events are
 * turned into text entries in a shared journal, so a test can compare both the fields and the
 * order in which listeners heard of a change. Blows go straight into TakeDamage, while Step,
 * StepSeconds and Ticks move the clocks, which keeps scaled time, real time and physics steps
 * apart. The global time scale and the battle counters are shared with the code under test, and
 * several tests set or read them directly.
 */
#include "player/Data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixture.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "shell/Channels.h"

namespace combat_test {
namespace {

using platform::Time;

class DataTest : public CombatTest {
  protected:
    // Both pointers borrow from the world. A test that destroys everything has to point them at a
    // new fighter before it uses them again.
    platform::Object* fighter = nullptr;
    Data* data = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        CombatTest::SetUp();
        Make({});
    }

    // The Animator and the StubAlpha go in through the extra callback so that they are there
    // before the Data is made. Listening starts only after creation, so events raised while the
    // fighter is being built don't reach the journal. An earlier fighter is not removed here.
    void Make(FighterStats stats) {
        fighter = &MakeFighter("boss", "Enemy", 0.0f, stats, [](platform::Object& o) {
            o.AddComponent<platform::Animator>();
            o.AddComponent<StubAlpha>();
        });
        data = fighter->GetComponent<Data>();
        Listen(*data);
    }

    // Entries hold values read while the event is being raised, so they also show what had already
    // changed by then: "heavy:blow:guard=30" means the guard fell before the event. Two of the
    // listeners read the member data instead of the argument, so data must point at the same
    // fighter.
    void Listen(Data& d) {
        d.OnHealthChange.AddListener(
            [this](Data& r) { journal.push_back("health:" + Num(r.currentHealth)); });
        d.OnDie.AddListener([this] { journal.push_back("die"); });
        d.OnKnockOut.AddListener([this] { journal.push_back("knockOut"); });
        d.BreakFrozen.AddListener([this] { journal.push_back("breakFrozen:" + Num(data->currentHealth)); });
        d.OnParry.AddListener([this](bool open) { journal.push_back(open ? "parry:true" : "parry:false"); });
        d.OnTakeDamage.AddListener([this](platform::Transform& t) {
            journal.push_back("heavy:" + t.object().name + ":guard=" + Num(data->currentGuard));
        });
        d.OnTakeLightDamage.AddListener(
            [this](platform::Transform& t) { journal.push_back("light:" + t.object().name); });
        d.OnFrozen.AddListener(
            [this](platform::Transform& t) { journal.push_back("frozen:" + t.object().name); });
        d.OnPerfectDodge.AddListener(
            [this](platform::Transform& t) { journal.push_back("perfectDodge:" + t.object().name); });
    }

    // std::to_string writes six decimals. 37.500000 becomes "37.5", and 100.000000 becomes "100."
    // and then "100"; the search for the last non-zero character stops at the point, so the zeros
    // of the whole number survive.
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    // A hit area of `damage` tagged `tag` (no collider: handed to TakeDamage directly).
    Attack& Blow(int damage, const std::string& tag = "Untagged") {
        // The object's name shows up in the journal, as in "light:blow", so the expected lists
        // depend on it.
        platform::Object& o = world.CreateObject("blow");
        o.tag = tag;
        Attack& a = o.AddComponent<Attack>();
        a.Damage = damage;
        return a;
    }

    // Whole entries are compared, value included, so "breakFrozen:100" and "breakFrozen:5" are
    // counted apart.
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : journal)
            n += e == entry ? 1 : 0;
        return n;
    }
    float AnimSpeed() const { return fighter->GetComponent<platform::Animator>()->speed; }
};

// ---- The damage rule -----------------------------------------------------------------------

struct DamageCase {
    const char* name;
    float health;
    float guard;
    int damage;
    const char* tag;
    float health_after;
    // A lethal blow leaves 0 here even when the guard was at 100 before it.
    float guard_after;
    // Growth of the harm counter in whole points, which is the health really lost: 50 damage
    // against 37.6 health adds 37.
    int harm;
    std::vector<std::string> events;
    float invulnerable_for;  // 0: not invulnerable afterwards
};

class DamageRule : public DataTest, public ::testing::WithParamInterface<DamageCase> {};

// The journal is compared as a whole, so an extra, missing or reordered event fails the case just
// as a wrong number does.
TEST_P(DamageRule, AppliesTheStepsInOrder) {
    const DamageCase& c = GetParam();
    data->currentHealth = c.health;
    data->currentGuard = c.guard;
    Attack& blow = Blow(c.damage, c.tag);
    const int harmBefore = counts->cumulativeHarm;

    data->TakeDamage(blow);

    EXPECT_FLOAT_EQ(data->currentHealth, c.health_after);
    EXPECT_FLOAT_EQ(data->currentGuard, c.guard_after);
    EXPECT_EQ(counts->cumulativeHarm - harmBefore, c.harm);
    EXPECT_EQ(journal, c.events);
    EXPECT_EQ(data->invulnerable, c.invulnerable_for > 0.0f);
    if (c.invulnerable_for > 0.0f) {
        EXPECT_FLOAT_EQ(data->invulnerableCounter, c.invulnerable_for);
    }
}

// The lethal cases expect "die" before "health:0", with no hit event, no parry event and no
// invulnerability. A survived blow first closes the parry window, then reports the hit, then the
// health: 20 damage on 100 health and 50 guard leaves 80 and 30. The 0.5 and 0.2 at the end are
// the default heavy and light durations of FighterStats.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageRule,
    ::testing::Values(
        DamageCase{"ExactlyLethal", 10, 100, 10, "Untagged", 0, 0, 10, {"die", "health:0"}, 0},
        DamageCase{"LethalCountsTheHealthLeft", 10.5f, 100, 30, "Untagged", 0, 0, 10, {"die", "health:0"}, 0},
        DamageCase{"LethalTruncatesTowardZero", 37.6f, 100, 50, "Untagged", 0, 0, 37, {"die", "health:0"}, 0},
        DamageCase{"HeavyLowersTheGuard",
                   100,
                   50,
                   20,
                   "Untagged",
                   80,
                   30,
                   20,
                   {"parry:false", "heavy:blow:guard=30", "health:80"},
                   0.5f},
        DamageCase{"HeavyBreaksAnEqualGuard",
                   100,
                   30,
                   30,
                   "heavyAttack",
                   70,
                   0,
                   30,
                   {"parry:false", "heavy:blow:guard=0", "health:70"},
                   0.5f},
        DamageCase{"LightAttackLeavesTheGuard",
                   100,
                   10,
                   40,
                   "lightAttack",
                   60,
                   10,
                   40,
                   {"parry:false", "light:blow", "health:60"},
                   0.2f},
        DamageCase{"FlourishIsLight",
                   100,
                   10,
                   40,
                   "flourish",
                   60,
                   10,
                   40,
                   {"parry:false", "light:blow", "health:60"},
                   0.2f}),
    [](const auto& info) { return std::string(info.param.name); });

// The blow is refused before any other step, so not even the "parry:false" of a survived hit is
// raised.
TEST_F(DataTest, InvulnerableFighterTakesNothingAndHearsNothing) {
    data->invulnerable = true;
    data->invulnerableCounter = 1.0f;
    data->TakeDamage(Blow(50));
    EXPECT_FLOAT_EQ(data->currentHealth, 100.0f);
    EXPECT_EQ(counts->cumulativeHarm, 0);
    EXPECT_TRUE(journal.empty());
}

// The window is opened by hand because Parry would also make the fighter invulnerable, and the
// blow would then be refused.
TEST_F(DataTest, SurvivedHitClosesTheParryWindow) {
    data->isParry = true;
    data->globelParryCounter = 0.8f;
    data->TakeDamage(Blow(5));
    EXPECT_FALSE(data->isParry);
    EXPECT_FLOAT_EQ(data->globelParryCounter, 0.0f);
}

// 0.55 real seconds are 0.275 scaled ones, so the guard is still broken; 0.65 make 0.325 and it is
// back. It returns to the full 100, not to the 30 it had before the blow.
TEST_F(DataTest, BrokenGuardRevivesAfterThreeTenthsOfScaledTime) {
    Time::timeScale = 0.5f;  // 0.3 scaled seconds take 0.6 real ones
    data->currentGuard = 30.0f;
    data->TakeDamage(Blow(30));
    ASSERT_FLOAT_EQ(data->currentGuard, 0.0f);
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(data->currentGuard, 0.0f);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(data->currentGuard, 100.0f);
}

// The first guard breaks at 0 and is due at 0.3, the second breaks at 0.2 and is due at 0.5. The
// checks fall at 0.32 and 0.52, just after each.
TEST_F(DataTest, EveryBrokenGuardRevivesOnItsOwnClock) {
    data->currentGuard = 10.0f;
    data->TakeDamage(Blow(10));
    StepSeconds(0.2);
    // The first blow left the fighter invulnerable for 0.5 seconds, which would swallow the second
    // one.
    data->invulnerable = false;
    data->currentGuard = 40.0f;  // lowered again by something else meanwhile
    data->TakeDamage(Blow(40));
    StepSeconds(0.12);  // the first revival's time is up, the second's is not
    EXPECT_FLOAT_EQ(data->currentGuard, 100.0f);
    // Without lowering the guard again, the second refill could not be seen.
    data->currentGuard = 5.0f;
    StepSeconds(0.2);  // and the second one fills it again
    EXPECT_FLOAT_EQ(data->currentGuard, 100.0f);
}

// Three blows of 25 take the health from 100 to 25. The flag is cleared before each one, or the
// later blows would be refused.
TEST_F(DataTest, LightHitsNeverTouchTheGuard) {
    for (int i = 0; i < 3; ++i) {
        data->invulnerable = false;
        data->TakeDamage(Blow(25, "lightAttack"));
    }
    EXPECT_FLOAT_EQ(data->currentGuard, 100.0f);
    EXPECT_FLOAT_EQ(data->currentHealth, 25.0f);
}

// ---- Invulnerability on real time ------------------------------------------------------------

TEST_F(DataTest, InvulnerabilityRunsOnRealTimeThroughSlowMotion) {
    // At this scale 0.51 real seconds are only 0.051 scaled ones, so a counter running on scaled
    // time would still be far from its 0.5 at the last check.
    Time::timeScale = 0.1f;
    data->TakeDamage(Blow(10));
    ASSERT_TRUE(data->invulnerable);
    StepSeconds(0.45);
    EXPECT_TRUE(data->invulnerable);
    StepSeconds(0.06);
    EXPECT_FALSE(data->invulnerable);
}

TEST_F(DataTest, FlagOnlyInvulnerabilityEndsAtTheNextFrameTick) {
    data->invulnerable = true;  // as the appel sets it: no counter
    Step();
    EXPECT_FALSE(data->invulnerable);
}

// The heavy trigger is ignored while the light one runs, although 0.5 is longer than the 0.2 in
// progress. Once that has run out, the same call starts the full 0.5.
TEST_F(DataTest, TriggeringInvulnerabilityNeverExtendsIt) {
    data->TriggerLightInvulnerable();
    EXPECT_FLOAT_EQ(data->invulnerableCounter, 0.2f);
    data->TriggerInvulnerable();
    EXPECT_FLOAT_EQ(data->invulnerableCounter, 0.2f);
    StepSeconds(0.21);
    EXPECT_FALSE(data->invulnerable);
    data->TriggerInvulnerable();
    EXPECT_TRUE(data->invulnerable);
    EXPECT_FLOAT_EQ(data->invulnerableCounter, 0.5f);
}

// ---- Frozen -------------------------------------------------------------------------------

TEST_F(DataTest, FrozenStopsTheAnimationAndHoldsTheBody) {
    data->Frozen();
    EXPECT_EQ(journal, std::vector<std::string>{"frozen:boss"});
    EXPECT_TRUE(data->isFrozen);
    EXPECT_FLOAT_EQ(data->frozeCounter, 2.0f);
    EXPECT_FLOAT_EQ(AnimSpeed(), 0.0f);

    auto* body = fighter->GetComponent<platform::Body>();
    // The speed and the parry flag are set after the freeze began, so the checks below show that
    // the frame update keeps holding both down, not just the call to Frozen.
    body->SetVelocity({30.0f, 0.0f});
    data->isParry = true;
    Step();
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    EXPECT_FALSE(data->isParry);
    EXPECT_GE(Count("parry:false"), 1);
}

// 1.95 real seconds fall short of the 2.0 of the freeze and 2.01 pass it, whatever the time scale.
// Running out also releases the kinematic flag, unlike a freeze broken by a blow.
TEST_F(DataTest, FrozenEndsAfterItsRealDuration) {
    auto* body = fighter->GetComponent<platform::Body>();
    data->Frozen();
    body->SetKinematic(true);  // as the boss holds itself while frozen
    Time::timeScale = 0.1f;
    StepSeconds(1.95);
    EXPECT_TRUE(data->isFrozen);
    StepSeconds(0.06);
    EXPECT_FALSE(data->isFrozen);
    EXPECT_FLOAT_EQ(AnimSpeed(), 1.0f);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(Count("breakFrozen:100"), 1);
}

TEST_F(DataTest, InvulnerableOrFrozenFighterDoesNotFreezeAgain) {
    data->invulnerable = true;
    data->invulnerableCounter = 1.0f;
    data->Frozen();
    EXPECT_FALSE(data->isFrozen);
    data->invulnerable = false;
    data->Frozen();
    // A lowered counter makes a restart visible: a second freeze that took hold would put it back
    // to 2.0 and log another entry.
    data->frozeCounter = 0.5f;
    data->Frozen();
    EXPECT_FLOAT_EQ(data->frozeCounter, 0.5f);
    EXPECT_EQ(Count("frozen:boss"), 1);
}

struct FrozenHitCase {
    int damage;
    bool stays_frozen;
};
class FrozenHit : public DataTest, public ::testing::WithParamInterface<FrozenHitCase> {};

// The entry "breakFrozen:100" carries the health at the time of the event, so finding it first in
// the journal shows that the freeze broke before the damage was taken off.
TEST_P(FrozenHit, TwentyOrMoreBreaksTheFreezeBeforeTheHealthFalls) {
    auto* body = fighter->GetComponent<platform::Body>();
    data->Frozen();
    body->SetKinematic(true);
    // Drops the "frozen:boss" entry, which would otherwise stand at the front.
    journal.clear();
    data->TakeDamage(Blow(GetParam().damage));
    EXPECT_EQ(data->isFrozen, GetParam().stays_frozen);
    if (GetParam().stays_frozen) {
        EXPECT_EQ(Count("breakFrozen:100"), 0);
        EXPECT_FLOAT_EQ(AnimSpeed(), 0.0f);
    } else {
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.front(), "breakFrozen:100");
        EXPECT_FLOAT_EQ(AnimSpeed(), 1.0f);
        EXPECT_FLOAT_EQ(data->frozeCounter, 0.0f);
        EXPECT_TRUE(body->isKinematic());  // this path leaves the kinematic flag alone
    }
}

// 19 and 20 lie on either side of the limit, so a shift by one point or a change between "more
// than" and "at least" fails a case.
INSTANTIATE_TEST_SUITE_P(Bounds, FrozenHit,
                         ::testing::Values(FrozenHitCase{19, true}, FrozenHitCase{20, false}),
                         [](const auto& info) { return "Damage" + std::to_string(info.param.damage); });

TEST_F(DataTest, DeathEndsTheFreezeWithoutBreakFrozen) {
    data->Frozen();
    data->currentHealth = 5.0f;
    data->TakeDamage(Blow(30));
    EXPECT_FALSE(data->isFrozen);
    EXPECT_FLOAT_EQ(AnimSpeed(), 1.0f);
    // The entry would carry 5 if raised before the health fell and 0 if raised after, so both are
    // ruled out.
    EXPECT_EQ(Count("breakFrozen:0"), 0);
    EXPECT_EQ(Count("breakFrozen:5"), 0);
}

// ---- Heal and new game ---------------------------------------------------------------------

TEST_F(DataTest, HealIsCappedAndSilentAtFullHealth) {
    // At full health nothing changes and no event is raised. From 95, a heal of 10 would reach
    // 105, is held at 100 and reports once.
    data->Heal(10.0f);
    EXPECT_TRUE(journal.empty());
    data->currentHealth = 95.0f;
    data->Heal(10.0f);
    EXPECT_FLOAT_EQ(data->currentHealth, 100.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"health:100"});
}

TEST_F(DataTest, NewGameChannelFillsHealthAndGuardOnly) {
    world.DestroyEverything();
    journal.clear();
    VoidEvent& newGame = channels::newGame.Get();
    fighter = &world.Instantiate(
        [&](platform::Object& o) {
            auto& d = o.AddComponent<Data>();
            // The channel is assigned while the object is still being built, so the Data has it
            // from its creation on.
            d.newGameEvent = &newGame;
            d.maxHealth = 80.0f;
            d.currentHealth = 12.0f;
            d.guard = 40.0f;
            d.currentGuard = 0.0f;
            d.frozeDuration = 3.0f;
        },
        nullptr, "fighter");
    data = fighter->GetComponent<Data>();
    Listen(*data);
    data->invulnerable = true;
    data->isParry = true;

    newGame.RaisedEvent();
    EXPECT_FLOAT_EQ(data->currentHealth, 80.0f);
    EXPECT_FLOAT_EQ(data->currentGuard, 40.0f);
    // The freeze counter is refilled to its duration as well, while the invulnerable and parry
    // flags set above stay as they were.
    EXPECT_FLOAT_EQ(data->frozeCounter, 3.0f);
    EXPECT_TRUE(data->invulnerable);
    EXPECT_TRUE(data->isParry);
    EXPECT_EQ(journal, std::vector<std::string>{"health:80"});

    // A disabled component no longer answers the channel, so the health stays at 1 instead of
    // going back to 80.
    data->SetEnabled(false);
    data->currentHealth = 1.0f;
    newGame.RaisedEvent();
    EXPECT_FLOAT_EQ(data->currentHealth, 1.0f);
}

// ---- Knock-out and parry slow motions ------------------------------------------------------

TEST_F(DataTest, KnockOutSlowsTimeForHalfARealSecond) {
    // The body is given a speed first so that its stop can be seen.
    auto* body = fighter->GetComponent<platform::Body>();
    body->SetVelocity({20.0f, 5.0f});
    data->KnockOut();
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    EXPECT_TRUE(data->invulnerable);
    EXPECT_FLOAT_EQ(data->invulnerableCounter, 0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    // The physics step shrinks with the time scale, 0.02 times 0.1, so the number of steps in a
    // real second stays the same.
    EXPECT_NEAR(Time::fixedDeltaTime, 0.002f, 1e-7f);

    // The wait runs on real time: 0.49 seconds are short of the half second and 0.51 are past it.
    // The knockOut event belongs to the end of the slow motion, not to its start.
    StepSeconds(0.49);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    EXPECT_EQ(Count("knockOut"), 0);
    StepSeconds(0.02);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
    EXPECT_EQ(Count("knockOut"), 1);
}

TEST_F(DataTest, ParryOpensTheWindowUnderSlowMotion) {
    data->Parry();
    EXPECT_TRUE(data->invulnerable);
    EXPECT_TRUE(fighter->GetComponent<StubAlpha>()->canFade);
    EXPECT_EQ(counts->parryCount, 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.3f);
    // This step is a value of its own: 0.02 times the scale of 0.3 would give 0.006, so it can't
    // be worked out the way the knock-out's step can.
    EXPECT_NEAR(Time::fixedDeltaTime, 0.012f, 1e-7f);
    EXPECT_TRUE(data->isParry);
    EXPECT_FLOAT_EQ(data->globelParryCounter, 1.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"parry:true"});

    StepSeconds(0.31);  // the slow motion ends while the window is still open
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
    // The end of the slow motion raises OnParry again with the state of the window at that moment,
    // here still open, which explains the second "parry:true".
    EXPECT_EQ(journal, (std::vector<std::string>{"parry:true", "parry:true"}));

    StepSeconds(0.7);  // the window closes on real time
    EXPECT_FALSE(data->isParry);
    EXPECT_EQ(journal.back(), "parry:false");
}

// The window of 0.1 seconds closes before the slow motion ends. The first "parry:false" comes from
// the window running out, the second from the end of the slow motion, which reports the window as
// it finds it.
TEST_F(DataTest, ParryFinishReportsAClosedWindow) {
    world.DestroyEverything();
    Make(FighterStats{.parryTime = 0.1f});
    data->Parry();
    StepSeconds(0.31);
    EXPECT_EQ(journal, (std::vector<std::string>{"parry:true", "parry:false", "parry:false"}));
}

TEST_F(DataTest, FrozenFighterCannotParryButAnInvulnerableOneCan) {
    data->invulnerable = true;
    data->invulnerableCounter = 0.05f;
    data->Parry();
    EXPECT_TRUE(data->isParry);
    EXPECT_FLOAT_EQ(data->invulnerableCounter, 0.05f);  // not extended

    // This outlasts the slow motion of the first parry. The flags are then cleared by hand, since
    // an invulnerable fighter would not freeze and an open window would hide the refused parry.
    StepSeconds(0.4);
    data->isParry = false;
    data->invulnerable = false;
    data->Frozen();
    data->Parry();
    EXPECT_FALSE(data->isParry);
    EXPECT_EQ(counts->parryCount, 1);
}

TEST_F(DataTest, OverlappingParriesEachRestoreTimeWhenTheirOwnWaitEnds) {
    std::vector<float> finishedAt;
    // OnParry is also raised when a window opens, but the time scale is already lowered then.
    // Asking for a scale of 1 keeps only the calls that end a slow motion.
    data->OnParry.AddListener([&](bool) {
        if (Time::timeScale == 1.0f) finishedAt.push_back(static_cast<float>(Time::unscaledTime));
    });
    // The first parry runs from 0 to 0.3 and the second from 0.1 to 0.4. Neither waits for the
    // other, so the two ends lie about 0.1 apart.
    data->Parry();
    StepSeconds(0.1);
    data->Parry();
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.3f);
    StepSeconds(0.07);  // 0.32: the first has restored time while the second still waits
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    ASSERT_EQ(finishedAt.size(), 1u);
    StepSeconds(0.1);  // 0.42: the second restores it again
    ASSERT_EQ(finishedAt.size(), 2u);
    EXPECT_NEAR(finishedAt[1] - finishedAt[0], 0.1f, 0.011f);
    EXPECT_EQ(counts->parryCount, 2);
}

// The knock-out would hold time until 0.5, but the parry begun at 0.1 sets the scale back to 1 at
// about 0.4. The knock-out event still keeps to its own wait and comes by 0.51.
TEST_F(DataTest, AParryEndingInsideAKnockOutRestoresNormalTimeEarly) {
    data->KnockOut();
    StepSeconds(0.1);
    data->invulnerable = false;
    data->Parry();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.3f);
    StepSeconds(0.31);  // 0.41: the parry's wait is over, the knock-out's is not
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Count("knockOut"), 0);
    StepSeconds(0.1);
    EXPECT_EQ(Count("knockOut"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(DataTest, PerfectDodgeCarriesTheFightersOwnTransform) {
    data->PerfectDodge();
    EXPECT_EQ(journal, std::vector<std::string>{"perfectDodge:boss"});
}

// ---- Counters and the outside of the arena -------------------------------------------------

TEST_F(DataTest, DamageRuleWorksWithoutBattleCounters) {
    // The step lets the removal take effect, and counts must not be used after it. A survived
    // blow, a lethal one and a parry follow, the three paths that write to the counters when there
    // are some.
    counts->object().Destroy();
    Step();
    ASSERT_EQ(CountManager::Instance(), nullptr);
    data->TakeDamage(Blow(10));
    EXPECT_FLOAT_EQ(data->currentHealth, 90.0f);
    data->currentHealth = 3.0f;
    data->invulnerable = false;
    data->TakeDamage(Blow(10));
    EXPECT_EQ(Count("die"), 1);
    data->isFrozen = false;
    data->Parry();
    EXPECT_TRUE(data->isParry);
}

// Counts every physics step on which its object overlaps an area tagged "Outside".
class OutsideSteps : public platform::Component {
  public:
    int steps = 0;
    // The first step of an overlap arrives as an enter and the later ones as stays, so both are
    // needed to count every step.
    void OnTriggerEnter(platform::Collider& other) override { Note(other); }
    void OnTriggerStay(platform::Collider& other) override { Note(other); }

  private:
    void Note(const platform::Collider& other) { steps += other.object().tag == "Outside" ? 1 : 0; }
};

TEST_F(DataTest, StandingOutsideDiesOnEveryPhysicsStep) {
    // The long invulnerability shows that the outside area kills without regard to it.
    data->invulnerable = true;
    data->invulnerableCounter = 100.0f;
    const OutsideSteps& overlap = fighter->AddComponent<OutsideSteps>();
    MakeStaticArea("outside", "Outside", {0.0f, 0.0f}, {10.0f, 10.0f});
    Ticks(1);
    ASSERT_EQ(overlap.steps, 1);  // the very first step of the overlap counts
    EXPECT_EQ(Count("die"), 1);
    for (int i = 2; i <= 5; ++i) {
        Ticks(1);
        // Death is not remembered: each further step in the area raises the event again, with a
        // "health:0" beside it.
        EXPECT_EQ(Count("die"), i);
    }
    EXPECT_EQ(overlap.steps, 5);
    EXPECT_EQ(Count("die"), Count("health:0"));
    EXPECT_FLOAT_EQ(data->currentHealth, 0.0f);
    EXPECT_FLOAT_EQ(data->currentGuard, 0.0f);
}

// The area has the same place and size as in the test before, so the tag alone decides.
TEST_F(DataTest, OtherAreasAreNotOutside) {
    MakeStaticArea("water", "Untagged", {0.0f, 0.0f}, {10.0f, 10.0f});
    Ticks(5);
    EXPECT_EQ(Count("die"), 0);
    EXPECT_FLOAT_EQ(data->currentHealth, 100.0f);
}

}  // namespace
}  // namespace combat_test

namespace combat_test {
namespace {

// The result panel's largest single blow counts the fighter's blows only, as the health each took.
class LargestBlowTest : public DataTest {
  protected:
    // A hit area held by a fighter tagged `owner`.
    Attack& BlowBy(const std::string& owner, int damage) {
        platform::Object& striker = world.CreateObject(owner);
        // The tag goes on the parent while the Attack sits on its child, so the striker can be
        // told only by looking above the attack's own object.
        striker.tag = owner;
        platform::Object& area = striker.CreateChild("blow");
        Attack& a = area.AddComponent<Attack>();
        a.Damage = damage;
        return a;
    }
    void Land(Attack& blow) {
        // Blows land here with no time between them, and each survived one leaves the fighter
        // invulnerable.
        data->invulnerable = false;
        data->TakeDamage(blow);
    }
};

TEST_F(LargestBlowTest, TheLargestOfThePlayersBlowsIsKept) {
    // The four blows add up to 135. With 100 health the last would meet only 5 and be lethal, and
    // a lethal blow counts just the health it took.
    data->maxHealth = data->currentHealth = 500.0f;
    Land(BlowBy("Player", 30));
    EXPECT_EQ(counts->maximumDamagePerShot, 30);
    Land(BlowBy("Player", 20));
    EXPECT_EQ(counts->maximumDamagePerShot, 30) << "a smaller blow keeps the largest";
    Land(BlowBy("Enemy", 45));
    EXPECT_EQ(counts->maximumDamagePerShot, 30) << "the boss's blows are not the fighter's";
    Land(BlowBy("Player", 40));
    EXPECT_EQ(counts->maximumDamagePerShot, 40);
}

TEST_F(LargestBlowTest, ALethalBlowCountsTheHealthItTook) {
    struct Case {
        float health;
        int damage;
        int largest;
    };
    // 80 damage against 37.6 health counts 37, the fraction being cut off. At 50 against 50 the
    // blow is lethal and counts in full, and with no health left it counts 0.
    for (const Case c : {Case{37.6f, 80, 37}, Case{50.0f, 50, 50}, Case{0.0f, 60, 0}}) {
        SCOPED_TRACE(c.health);
        // The counter keeps the largest value, so the 50 of the second case would hide the 0 of
        // the third.
        counts->maximumDamagePerShot = 0;
        data->currentHealth = c.health;
        Land(BlowBy("Player", c.damage));
        EXPECT_EQ(counts->maximumDamagePerShot, c.largest);
        EXPECT_EQ(data->currentHealth, 0.0f);
    }
}

TEST_F(LargestBlowTest, AnInvulnerableFighterTakesNoBlow) {
    data->invulnerable = true;
    data->invulnerableCounter = 1.0f;
    data->TakeDamage(BlowBy("Player", 30));
    EXPECT_EQ(counts->maximumDamagePerShot, 0);
}

}  // namespace
}  // namespace combat_test
