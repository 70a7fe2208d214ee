/*
 * Plays the block's animations and rewrites the difficulty text on every enable. An unset
 * animator, text or record is skipped without stopping the others.
 */
#include "ui/Record.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "shell/CombatRecord.h"
#include "shell/text/ShownNames.h"

void Record::OnCreate() {
    record_background_anim = GetComponent<platform::Animator>();
}

void Record::OnEnable() {
    if (platform::Animator* a = toughAnim.Get()) a->Play(toughAnimation);
    if (platform::Animator* a = timeAnim.Get()) a->Play(timeAnimation);
    if (newRecordAnim) StartRoutine(PlayNewRecordAnimation());
    if (platform::Animator* a = record_background_anim.Get()) a->Play(backGroundAnimation);
    if (platform::Text* t = currentBossDifficulty.Get(); t != nullptr && combatRecord != nullptr) {
        t->text = ShownName(combatRecord->difficulty);
    }
}

platform::Routine Record::PlayNewRecordAnimation() {
    co_await platform::WaitSeconds(kNewRecordDelaySeconds);
    // Read after the wait, not before: the animator may go away during the half second, and a
    // pointer taken earlier could dangle.
    platform::Animator* a = newRecordAnim.Get();
    if (a == nullptr) co_return;
    a->SetEnabled(true);
    a->Play(newRecordAnimation);
}
