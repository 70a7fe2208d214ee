/*
 * Copies the battle's difficulty and counters into the result texts. Every write goes through
 * Show, which passes over a text that isn't set, so a panel may leave some out. The four-ball
 * figure uses integer division, which drops a remainder: a counter of 8 shows 2.
 */
#include "ui/BattleData.h"

#include <string>

#include "platform/ui/Text.h"
#include "shell/CombatRecord.h"
#include "shell/CountManager.h"
#include "shell/text/ShownNames.h"

namespace {

void Show(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* t = text.Get()) t->text = value;
}

void Show(const platform::Ref<platform::Text>& text, std::int32_t value) {
    Show(text, std::to_string(value));
}

}  // namespace

void BattleData::DisplayTimeData() {
    if (combatRecord != nullptr)
        Show(currentBossDifficulty, std::string(ShownName(combatRecord->difficulty)));
    const CountManager* counts = CountManager::Instance();
    // The difficulty is already written by now; without a manager the counter texts keep what they
    // held.
    if (counts == nullptr) return;
    Show(ballCount, counts->ballCount);
    Show(cumulativeHarm, counts->cumulativeHarm);
    Show(maximumDamagePerShot, counts->maximumDamagePerShot);
    Show(cumulativeInjury, counts->cumulativeInjury);
    Show(medicineCount, counts->medicineCount);
    Show(drinkCount, counts->drinkCount);
    Show(perfectDodgeCount, counts->perfectDodgeCount);
    Show(parryCount, counts->parryCount);
    // Each four-ball technique counts once per ball it spends.
    Show(fourBallCount, counts->fourBallHeavyATKCount / 4);
}
