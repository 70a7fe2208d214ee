/*
 * Keeps one set of battle counters across scenes and zeroes part of it for each battle. OnCreate
 * settles which copy is live; the new-game channel, heard while enabled, and the first frame both
 * lead to NewGame.
 */
#include "shell/CountManager.h"

#include "platform/core/Object.h"
#include "shell/EventChannels.h"

void CountManager::OnCreate() {
    CountManager* live = Instance();
    if (live != nullptr && live != this) {
        object().Destroy();
        // Leaves before instance_ is written, so a later copy cannot take over.
        return;
    }
    instance_ = this;
    object().MarkPersistent();
}

void CountManager::OnEnable() {
    if (newGameEvent != nullptr) newGameEvent->OnEventRaised.AddListener(this, &CountManager::NewGame);
}

void CountManager::OnDisable() {
    if (newGameEvent != nullptr) newGameEvent->OnEventRaised.RemoveListener(this, &CountManager::NewGame);
}

void CountManager::OnFirstFrame() {
    NewGame();
}

void CountManager::NewGame() {
    // The spell and jingPo counters are deliberately left alone.
    ballCount = 0;
    cumulativeHarm = 0;
    maximumDamagePerShot = 0;
    criticalHitDamage = 0;
    cumulativeInjury = 0;
    medicineCount = 0;
    drinkCount = 0;
    perfectDodgeCount = 0;
    parryCount = 0;
    fourBallHeavyATKCount = 0;
}

void CountManager::OnDestroy() {
    // A copy being destroyed must not clear the pointer to the live instance.
    if (instance_ == this) instance_ = nullptr;
}
