/*
 * Raises a boss's isSpell on entry and ends the spell through one shared routine, reached by
 * timing, by a stagger or by leaving the state.
 */
#include "enemy/EnemySpellFinish.h"

#include "enemy/BossController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "player/SolidStone.h"

void EnemySpellFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _bossController = animator.GetComponent<BossController>();
    _solidStone = animator.GetComponent<SolidStone>();
    if (BossController* boss = _bossController.Get()) boss->isSpell = true;
}

void EnemySpellFinish::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo& state, int) {
    const BossController* boss = _bossController.Get();
    if (boss == nullptr) return;
    // Nothing records that the spell has ended, so EndSpell runs again on each update that meets
    // this test and once more on exit; it must stay repeatable.
    if (state.WrappedTime() >= kSpellEnd || boss->isHurt) EndSpell();
}

void EnemySpellFinish::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    EndSpell();
    if (BossController* boss = _bossController.Get()) {
        if (platform::BoxCollider* box = boss->boxColl.Get()) box->SetEnabled(true);
    }
}

void EnemySpellFinish::EndSpell() {
    if (BossController* boss = _bossController.Get()) boss->isSpell = false;
    // Checked apart from the boss, so on exit the look ends even without one.
    if (SolidStone* look = _solidStone.Get()) look->EndChange();
}
