/*
 * Follows one battle, or one gauntlet run, frame by frame and boils it down to a summary. Each
 * frame looks for the fighters still missing, samples their health and place until an outcome
 * stands, and copies the timer and counters into members that outlast the battle's scene. The
 * outcome arrives by callback rather than by polling: from the first fall in a single battle, from
 * the run's end in a gauntlet. It then starts the delay after which the world is asked to quit.
 * The summary is built on request from these members and from the stored best time, so it can be
 * asked for before anything is decided.
 */
#include "app/BattleReferee.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "content/Arena.h"
#include "content/Battles.h"
#include "content/GauntletFight.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "player/Data.h"
#include "player/FirstFall.h"
#include "player/TimeManager.h"
#include "shell/BestTimeKey.h"
#include "shell/Boss.h"
#include "shell/CountManager.h"
#include "shell/Difficulty.h"
#include "shell/GauntletRunFinished.h"

namespace {

// The command line's names of the bosses and difficulties; the best-time keys use their display
// names. A name the battle table lacks falls back on GuangZhi, as the referee's own default does.
std::string_view BossDisplayNameOf(const std::string& boss) {
    // Tested before the table lookup, so a run has a best-time key of its own instead of falling
    // back on a single boss's.
    if (boss == content::kGauntletBattleName) return kGauntletDisplayName;
    const content::BattleDefinition* battle = content::FindBattle(boss);
    if (battle == nullptr) battle = content::FindBattle(Boss::GuangZhi);
    return battle->displayName;
}
// Any name other than the first two, an unknown one included, counts as xingzhe, which is also the
// referee's default.
std::string_view DifficultyDisplayNameOf(const std::string& difficulty) {
    if (difficulty == "rusheng") return DifficultyDisplayName(Difficulty::rusheng);
    if (difficulty == "qitian") return DifficultyDisplayName(Difficulty::qitian);
    return DifficultyDisplayName(Difficulty::xingzhe);
}

}  // namespace

// Read afresh at each call, so `boss` has to be set before the first frame: Bind picks the
// listener to attach by it.
bool BattleReferee::InGauntlet() const {
    return boss == content::kGauntletBattleName;
}

// Runs each frame and does whatever part is still open. Each step has its own guard, so a fighter
// that appears some frames late is picked up then, and no listener is added twice.
void BattleReferee::Bind() {
    // Once decided, the referee watches no other fighters: those of a restarted battle are not its.
    if ((player_ && boss_) || outcome_) return;
    // 连战 is decided by the run's end, not by a fall: the fighters of each fight are only watched.
    if (InGauntlet() && !hearsRun_) {
        // Bind comes past here again while a fighter is missing; without the flag each such frame
        // would add another listener.
        hearsRun_ = true;
        GauntletRunFinishedListeners().AddListener(this, [this](const GauntletResult& result) {
            // Kept before deciding, so that a summary taken once the outcome stands finds the
            // finished run.
            run_ = result;
            Decide(result.outcome());
        });
    }
    // The first fall decides, however often a fallen fighter's record reports it again.
    if (!firstFall_ && !InGauntlet()) {
        // Has to exist before the fighters are looked up: a fighter bound while this is empty
        // would be skipped by the Watch calls below and not offered again, since its reference is
        // then set.
        firstFall_ = &object().AddComponent<FirstFall>();
        // The outcome is told from the player's side: the boss's own record falling is a victory,
        // any other record a defeat.
        firstFall_->onFirstFall.AddListener(
            this, [this](Data& fallen) { Decide(&fallen == boss_.Get() ? "victory" : "defeat"); });
    }
    // A tagged object without a Data component leaves the reference empty, so the search is
    // repeated next frame.
    if (!player_) {
        if (platform::Object* p = world().FindWithTag("Player")) {
            if (Data* d = p->GetComponent<Data>()) {
                player_ = d;
                if (firstFall_) firstFall_->Watch(*d);
            }
        }
    }
    if (!boss_) {
        if (platform::Object* b = world().FindWithTag("Enemy")) {
            if (Data* d = b->GetComponent<Data>()) {
                boss_ = d;
                if (firstFall_) firstFall_->Watch(*d);
                // Read as the boss is bound, ahead of the outcome, because winning may replace the
                // stored time. Summary compares the two to tell a new record.
                bestBefore_ =
                    TimeManager::LoadBestTime(BossDisplayNameOf(boss), DifficultyDisplayNameOf(difficulty));
            }
        }
    }
}

void BattleReferee::OnFrame() {
    // Comes first, so a fighter found in this frame is also sampled in it.
    Bind();
    // Health as the fight goes; frozen at the outcome.
    if (!outcome_) {
        if (Data* p = player_.Get()) {
            playerMax_ = p->maxHealth;
            playerFinal_ = p->currentHealth;
            TrackPlace(*p, playerMinX_, playerMaxX_, playerSeen_);
        }
        if (Data* b = boss_.Get()) {
            bossMax_ = b->maxHealth;
            bossFinal_ = b->currentHealth;
            TrackPlace(*b, bossMinX_, bossMaxX_, bossSeen_);
        }
    }
    // Until the decided battle's scene goes (its fighters with it), its figures are still settling:
    // the timer stops and the last counters come in during the end sequence.
    if (!outcome_ || boss_) TakeBattleFigures();
    // With the default delay of 0 the referee does not end the run. Otherwise, decided at 40.0
    // with a delay of 3, it asks at the first frame at or after 43.0.
    if (outcome_ && quitDelay > 0.0f && platform::Time::unscaledTime - decidedAt_ >= quitDelay &&
        !quitRequested_) {
        // The condition above stays true on later frames; the flag keeps the request to one.
        quitRequested_ = true;
        platform::Log::Info("the end sequence has played: the run ends");
        world().RequestQuit();
    }
}

void BattleReferee::TakeBattleFigures() {
    // When the timer or the counters are gone, the figures taken last stay as they are.
    if (const TimeManager* timer = TimeManager::Instance()) {
        // A running timer has no final time yet, so the elapsed time is worked out: started at
        // 12.0 and now 30.5 gives 18.5.
        battleTime_ =
            timer->_isTimerRunning ? platform::Time::unscaledTime - timer->_timerStart : timer->_finalTime;
    }
    if (const CountManager* c = CountManager::Instance()) {
        // Filled by position: the order must match the fields of BattleCounts. They are all ints,
        // so a swapped pair would still compile.
        counts_ = BattleCounts{c->ballCount,         c->cumulativeHarm, c->maximumDamagePerShot,
                               c->cumulativeInjury,  c->medicineCount,  c->drinkCount,
                               c->perfectDodgeCount, c->parryCount,     c->fourBallHeavyATKCount};
    }
}

void BattleReferee::TrackPlace(const Data& fighter, float& minX, float& maxX, bool& seen) {
    const float x = fighter.transform().position().x;
    // The first sighting sets both ends. Starting from the initial 0 instead, a fighter that moved
    // between 3 and 5 would be given a minimum of 0.
    if (!seen) {
        minX = maxX = x;
        seen = true;
        return;
    }
    // A NaN place is kept, not skipped: the summary should show it, not hide it.
    if (!(x >= minX)) minX = x;
    if (!(x <= maxX)) maxX = x;
}

void BattleReferee::Decide(const char* outcome) {
    // Taken again here because OnFrame stops sampling once the outcome is set, and the deciding
    // blow may land after this frame's sample.
    if (Data* p = player_.Get()) playerFinal_ = p->currentHealth;
    if (Data* b = boss_.Get()) bossFinal_ = b->currentHealth;
    outcome_ = outcome;
    decidedAt_ = platform::Time::unscaledTime;
    platform::Log::Notice("battle over: {}", outcome);
}

BattleSummary BattleReferee::Summary() const {
    BattleSummary s;
    s.boss = boss;
    s.difficulty = difficulty;
    s.seed = seed;
    s.outcome = outcome_.value_or("timeout");
    s.battleTime = battleTime_;
    s.counts = counts_;
    // A record shows as a stored time that differs from the one read at binding, so the new time
    // must be saved before the summary is taken.
    s.newRecord = s.outcome == "victory" &&
                  TimeManager::LoadBestTime(BossDisplayNameOf(boss), DifficultyDisplayNameOf(difficulty)) !=
                      bestBefore_;
    if (InGauntlet()) {
        // A run that has not ended is reported as far as it has come.
        s.gauntlet = run_ ? *run_ : GauntletRun::Get().result();
        // Replaces the value worked out above: the run itself knows whether it set a record, and
        // an unfinished one counts as none.
        s.newRecord = run_ && run_->newRecord;
        // Unfinished, between two fights the new timer has not started: the run's clock so far.
        s.battleTime = run_ ? run_->total : std::max(s.battleTime, double{GauntletRun::Get().clockBefore()});
    }
    s.bossMax = bossMax_;
    s.bossFinal = bossFinal_;
    s.playerMax = playerMax_;
    s.playerFinal = playerFinal_;
    s.playerMinX = playerMinX_;
    s.playerMaxX = playerMaxX_;
    s.bossMinX = bossMinX_;
    s.bossMaxX = bossMaxX_;
    // The arena is centred on x = 0, so its walls are at minus and plus half its width.
    s.arenaLeft = -content::kArenaHalfWidth;
    s.arenaRight = content::kArenaHalfWidth;
    return s;
}

bool BattleReferee::WriteSummary(const std::string& path) const {
    const BattleSummary s = Summary();
    // The ordered variant writes the keys in the order they are added here; the plain json type
    // would sort them by name.
    nlohmann::ordered_json j;
    j["boss"] = s.boss;
    j["difficulty"] = s.difficulty;
    j["seed"] = s.seed;
    j["outcome"] = s.outcome;
    j["battleTime"] = s.battleTime;
    j["newRecord"] = s.newRecord;
    j["bossHealth"] = {{"max", s.bossMax}, {"final", s.bossFinal}};
    j["playerHealth"] = {{"max", s.playerMax}, {"final", s.playerFinal}};
    j["arena"] = {{"left", s.arenaLeft}, {"right", s.arenaRight}};
    j["playerX"] = {{"min", s.playerMinX}, {"max", s.playerMaxX}};
    j["bossX"] = {{"min", s.bossMinX}, {"max", s.bossMaxX}};
    // Where the settings file keeps this battle's best time, for whoever checks it against ours.
    j["bestTimeKey"] = BestTimeKey(BossDisplayNameOf(boss), DifficultyDisplayNameOf(difficulty));
    // Made an object explicitly, so a run without counters writes {} where a default value would
    // write null.
    nlohmann::ordered_json stats = nlohmann::ordered_json::object();
    if (const auto& c = s.counts) {
        stats["ballCount"] = c->ballCount;
        stats["cumulativeHarm"] = c->cumulativeHarm;
        stats["maximumDamagePerShot"] = c->maximumDamagePerShot;
        stats["cumulativeInjury"] = c->cumulativeInjury;
        stats["medicineCount"] = c->medicineCount;
        stats["drinkCount"] = c->drinkCount;
        stats["perfectDodgeCount"] = c->perfectDodgeCount;
        stats["parryCount"] = c->parryCount;
        stats["fourBallHeavyATKCount"] = c->fourBallHeavyATKCount;
    }
    j["stats"] = stats;
    if (const auto& run = s.gauntlet) {
        nlohmann::ordered_json fights = nlohmann::ordered_json::array();
        for (const GauntletFight& f : run->fights) {
            // Prefers the table's name for the boss and falls back on the display name when the
            // table has no row for it.
            const content::BattleDefinition* battle = content::FindBattle(f.boss);
            fights.push_back({{"boss", battle != nullptr ? battle->name : BossDisplayName(f.boss)},
                              {"outcome", f.won ? "victory" : "defeat"},
                              {"split", f.split},
                              {"health", {{"start", f.healthAtStart}, {"end", f.healthAtEnd}}},
                              {"drinks", {{"start", f.drinksAtStart}, {"end", f.drinksAtEnd}}}});
        }
        nlohmann::ordered_json order = nlohmann::ordered_json::array();
        for (Boss b : run->order) {
            const content::BattleDefinition* battle = content::FindBattle(b);
            order.push_back(battle != nullptr ? battle->name : BossDisplayName(b));
        }
        j["gauntlet"] = {{"order", order},
                         {"fights", fights},
                         {"reached", run->reached()},
                         {"runTime", run->total},
                         {"newRecord", run->newRecord}};
    }
    std::ofstream out(path, std::ios::trunc);
    out << j.dump(2) << "\n";
    // Closing before the test flushes what is still buffered, so this one check covers a failed
    // open, a failed write and a disk that fills up at the end.
    out.close();
    if (!out) {
        platform::Log::Warning("summary: cannot write {}", path);
        return false;
    }
    platform::Log::Info("summary written to {}", path);
    return true;
}
