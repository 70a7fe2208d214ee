/*
 * Polls the current TimeManager each frame and takes its change from running to stopped as the end
 * of a battle. Finished then fills entry_ and raises pending_; while that flag is up, OnFrame
 * refreshes the counters until the panel delay has passed. Writing goes through Flush, which
 * lowers the flag first, so one entry is appended at most once. A gauntlet run comes in through a
 * listener instead and is written within the same call.
 */
#include "app/HistoryKeeper.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "player/Data.h"
#include "player/TimeManager.h"
#include "shell/Boss.h"
#include "shell/CountManager.h"
#include "shell/Difficulty.h"
#include "shell/GauntletRun.h"
#include "shell/GauntletRunFinished.h"

void HistoryKeeper::OnEnable() {
    if (listening_) return;
    listening_ = true;
    GauntletRunFinishedListeners().AddListener(this, [this](const GauntletResult& run) { RunFinished(run); });
}

void HistoryKeeper::RunFinished(const GauntletResult& run) {
    // entry_ is the only slot, so a battle still waiting in it has to be written before the run
    // overwrites it.
    Flush();
    entry_ = HistoryEntry{};
    entry_.date = HistoryDateNow();
    entry_.boss = std::string(kGauntletDisplayName);
    entry_.difficulty = std::string(DifficultyDisplayName(run.difficulty));
    entry_.outcome = run.outcome();
    entry_.time = run.total;
    for (const GauntletFight& fight : run.fights)
        entry_.splits.push_back({std::string(BossDisplayName(fight.boss)), fight.split});
    entry_.replay = replayName;
    // Emptying the name also tells SessionReplayCutter that an entry has taken it.
    replayName.clear();
    // The counters on the panel are the last fight's.
    TakeCounts();
    pending_ = true;
    Flush();
}

void HistoryKeeper::OnFrame() {
    TimeManager* timer = TimeManager::Instance();
    if (timer != watched_.Get()) {
        Flush();  // the finished battle's scene has gone
        watched_ = timer;
        sawRunning_ = false;
    }
    if (timer == nullptr) return;
    if (timer->_isTimerRunning) {
        Flush();  // fought again in the same scene
        sawRunning_ = true;
        return;
    }
    if (sawRunning_) {
        sawRunning_ = false;
        Finished(*timer);
    }
    if (!pending_) return;
    TakeCounts();
    // The small term absorbs rounding in the subtraction: 5.9999999995 s already counts as 6.
    if (platform::Time::unscaledTime - finishedAt_ + 1e-9 >= kPanelDelay) Flush();
}

void HistoryKeeper::Finished(const TimeManager& timer) {
    if (timer._currentBoss == kGauntletDisplayName) return;  // the run is written whole, at its end
    entry_ = HistoryEntry{};
    entry_.date = HistoryDateNow();
    entry_.boss = timer._currentBoss;
    entry_.difficulty = timer._currentDifficulty;
    entry_.time = timer._finalTime;
    // The timer stops on the first fall; the boss down means the player won.
    const Data* boss = nullptr;
    if (platform::Object* b = world().FindWithTag("Enemy")) boss = b->GetComponent<Data>();
    // With no object tagged Enemy, or one without Data, the outcome is a defeat.
    entry_.outcome = boss != nullptr && boss->currentHealth <= 0.0f ? "victory" : "defeat";
    entry_.replay = replayName;
    replayName.clear();
    finishedAt_ = platform::Time::unscaledTime;
    pending_ = true;
    TakeCounts();
}

void HistoryKeeper::TakeCounts() {
    const CountManager* c = CountManager::Instance();
    if (c == nullptr) return;
    entry_.counts = HistoryCounts{c->ballCount,         c->cumulativeHarm, c->maximumDamagePerShot,
                                  c->cumulativeInjury,  c->medicineCount,  c->drinkCount,
                                  c->perfectDodgeCount, c->parryCount,     c->fourBallHeavyATKCount};
}

void HistoryKeeper::Flush() {
    if (!pending_) return;
    // Lowered before the append, so a failed write is not tried again; written_ counts successes
    // only.
    pending_ = false;
    if (AppendHistory(dataDir, entry_)) {
        ++written_;
        platform::Log::Info("战斗记录：{} {} {} {:.3f} s", entry_.boss, entry_.difficulty, entry_.outcome,
                            entry_.time);
    }
}
