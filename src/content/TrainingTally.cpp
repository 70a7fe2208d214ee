/*
 * Adds up the rises of the battle counters and measures the health drops of the practice court.
 * Parries and dodges are polled from CountManager in each frame and added to the lasting record;
 * blows arrive through both fighters' OnHealthChange events. Both ways compare with a last seen
 * value, so those baselines must be taken before anything is counted.
 */
#include "content/TrainingTally.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/core/Assets.h"
#include "platform/ui/Text.h"
#include "player/Data.h"
#include "shell/CountManager.h"
#include "shell/text/Texts.h"

void TrainingTally::OnCreate() {
    if (record == nullptr) record = &platform::Assets::Get<TrainingRecord>("TrainingRecord");
}

void TrainingTally::OnFirstFrame() {
    for (Data* fighter : {player.Get(), boss.Get()}) {
        if (fighter != nullptr) fighter->OnHealthChange.AddListener(this, &TrainingTally::HealthChanged);
    }
    // The starting healths and counts are baselines: without them the first hit would be measured
    // from 0, and battle counts made earlier would be added again.
    if (const Data* p = player.Get()) playerHealth_ = p->currentHealth;
    if (const Data* b = boss.Get()) bossHealth_ = b->currentHealth;
    if (const CountManager* counts = CountManager::Instance()) {
        seenParries_ = counts->parryCount;
        seenDodges_ = counts->perfectDodgeCount;
    }
    ShowCounts();
    ShowLastBlow();
}

void TrainingTally::OnFrame() {
    const CountManager* counts = CountManager::Instance();
    if (counts == nullptr || record == nullptr) return;
    bool changed = false;
    // A counter below what was seen has been zeroed by a new game: count on from there.
    if (counts->parryCount != seenParries_) {
        // With 3 seen and the counter at 5, 2 are added; when it drops to 0 nothing is added but 0
        // is remembered, so the next parry counts as 1.
        if (counts->parryCount > seenParries_) record->parries += counts->parryCount - seenParries_;
        seenParries_ = counts->parryCount;
        changed = true;
    }
    if (counts->perfectDodgeCount != seenDodges_) {
        if (counts->perfectDodgeCount > seenDodges_)
            record->perfectDodges += counts->perfectDodgeCount - seenDodges_;
        seenDodges_ = counts->perfectDodgeCount;
        changed = true;
    }
    if (changed) ShowCounts();
}

void TrainingTally::HealthChanged(Data& fighter) {
    const bool onBoss = &fighter == boss.Get();
    float& before = onBoss ? bossHealth_ : playerHealth_;
    const float lost = before - fighter.currentHealth;
    // Stored before the early return so that a heal moves the baseline too: 60 healed to 100, then
    // a hit to 90, reads as a blow of 10 rather than none.
    before = fighter.currentHealth;
    if (lost <= 0.0f) return;  // healed, or filled by a new game
    lastBlow_ = static_cast<int>(std::lround(lost));
    lastOnBoss_ = onBoss;
    ShowLastBlow();
}

void TrainingTally::ShowCounts() {
    if (record == nullptr) return;
    if (platform::Text* t = parryText.Get())
        t->text = fmt::format(fmt::runtime(Tr(TextId::TrainingParries)), record->parries);
    if (platform::Text* t = dodgeText.Get())
        t->text = fmt::format(fmt::runtime(Tr(TextId::TrainingDodges)), record->perfectDodges);
}

void TrainingTally::ShowLastBlow() {
    platform::Text* t = lastBlowText.Get();
    if (t == nullptr) return;
    t->text =
        lastBlow_ == 0
            ? Tr(TextId::TrainingNoLastBlow)
            : fmt::format(fmt::runtime(Tr(TextId::TrainingLastBlow)),
                          Tr(lastOnBoss_ ? TextId::TrainingHitBoss : TextId::TrainingTookHit), lastBlow_);
}
