/*
 * Plays a combo chosen by distance: entry draws one list of step codes, and a routine plays them
 * in turn, checking each frame whether the action flags have fallen. Those flags are shared with
 * the animation side, so their fall is the signal that a step is over. Beside the routine,
 * LogicUpdate watches for a hit, a freeze or a lost target and switches state. However the state
 * is left, OnExit stops the routine and clears the combo.
 */
#include "enemy/EnemyComboState.h"

#include "enemy/Enemy.h"
#include "enemy/IEnemyDodgeCue.h"
#include "enemy/Taros2.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

// Bounds are inclusive at both ends and the far test comes first, so a distance of exactly
// `kFarFrom` gives combos 0 to 2.
EnemyComboState::DrawRange EnemyComboState::RangeFor(float distance) {
    if (distance >= kFarFrom) return {0, 2};
    if (distance >= kMiddleFrom) return {3, 7};
    // combo7 can come from both near ranges.
    return {7, 12};
}

void EnemyComboState::OnEnter(Enemy& enemy) {
    currentEnemy = &enemy;
    const auto* adept = dynamic_cast<const Taros2*>(&enemy);
    // Only the sparring adept has combos; any other enemy waits here for its exit conditions.
    if (adept == nullptr || enemy.isDead) return;
    const DrawRange range = RangeFor(enemy.DistanceToTarget());
    // Random::Range leaves out its upper bound, hence the + 1: the near range {7, 12} is drawn as
    // Range(7, 13), so combo 12 can come up.
    combo = adept->SkillIndex(platform::Random::Range(range.first, range.last + 1));
    currentStep = 0;
    isComboInterrupted = false;
    if (comboRoutine) enemy.StopRoutine(comboRoutine);
    InitializeComboLogic(enemy);
    comboRoutine = enemy.StartRoutine(ExecuteCombo());
}

void EnemyComboState::InitializeComboLogic(Enemy& enemy) {
    // Measured once per combo: the pushes in ExecuteComboStep keep this direction even when FilpTo
    // turns the enemy between steps.
    if (enemy.target) playerDir = enemy.DirectionToTarget();
}

platform::Routine EnemyComboState::ExecuteCombo() {
    Enemy& e = *currentEnemy;
    for (;;) {
        // An empty combo ends here at once, as does the pass after the last step: {12, 9} plays at
        // 0 and 1 and leaves at 2.
        if (currentStep >= static_cast<int>(combo.size())) {
            e.SwitchState(NPCstate::idle);
            co_return;
        }
        // Ends the routine without choosing a state; LogicUpdate does that on its own tick.
        if (ShouldInterruptCombo()) {
            CleanUp();
            co_return;
        }
        ExecuteComboStep(combo[static_cast<std::size_t>(currentStep)]);
        // Once per frame: the step has played out, or a hit broke the combo off.
        while (!AllBoolFalse() && !isComboInterrupted)
            co_await platform::NextFrame();
        if (isComboInterrupted) {
            CleanUp();
            co_return;
        }
        currentStep += 1;
        e.FilpTo(e.target.Get());
    }
}

void EnemyComboState::ProcessAttackCommon() {
    Enemy& e = *currentEnemy;
    e.isAttack = true;
    e.SetBool("isAttack", true);
    e.AnnounceAttack(Enemy::kSlashFamilyIndex, Enemy::kSlashFamilyBalls);
}

void EnemyComboState::ProcessParryAttackCommon() {
    Enemy& e = *currentEnemy;
    e.isAttack = true;
    e.SetBool("isAttack", true);
    e.AnnounceAttack(Enemy::kGuardIndex, Enemy::kGuardBalls);
}

// Each known step raises at least one action flag, which is what ExecuteCombo waits on. A new step
// that raises none would count as over at once, and its successor would be triggered in the same
// frame.
void EnemyComboState::ExecuteComboStep(int step) {
    Enemy& e = *currentEnemy;
    switch (step) {
        case 1:
            ProcessAttackCommon();
            e.isHeavyAttack = true;
            e.SetTrigger("slash");
            break;
        case 2:
            ProcessAttackCommon();
            e.SetTrigger("stand");
            break;
        case 3:
            ProcessAttackCommon();
            e.SetTrigger("jab");
            break;
        case 4:
            ProcessAttackCommon();
            e.isHeavyAttack = true;
            e.SetTrigger("heavyAttack2");
            break;
        case 5:
            e.isSpell = true;
            e.SetBool("isSpell", true);
            e.SetTrigger("solidStone");
            break;
        case 6:
            ProcessParryAttackCommon();
            e.SetTrigger("slashGuard1");
            break;
        case 7:
            ProcessParryAttackCommon();
            e.SetTrigger("standGuard1");
            break;
        case 8:
            ProcessParryAttackCommon();
            e.SetTrigger("jabGuard2");
            e.AddImpulse(playerDir * e.appelForce);
            break;
        case 9:
            ProcessParryAttackCommon();
            e.SetTrigger("slashGuard2");
            break;
        case 10:
            ProcessParryAttackCommon();
            e.SetTrigger("standGuard2");
            break;
        case 11:
            ProcessParryAttackCommon();
            e.SetTrigger("normalSlash");
            break;
        case 12:
            e.isEvade = true;
            e.SetBool("isEvade", true);
            e.SetTrigger("appel");
            // With `playerDir` (1, 0) and `appelForce` 4 the push is (-4, 0), away from the
            // target.
            e.AddImpulse(-1.0f * playerDir * e.appelForce);
            break;
        case 13:
        case 14:
            e.isEvade = true;
            if (e.enemyAudio != nullptr) e.enemyAudio->PlayDodgeAudio();
            e.SetBool("isEvade", true);
            if (step == 13) {
                e.SetTrigger("evadeFront");
                e.AddImpulse(playerDir * e.evadeForce);
            } else {
                e.SetTrigger("evadeBack");
                e.AddImpulse(-1.0f * playerDir * e.evadeForce);
            }
            break;
        case 15:
            ProcessAttackCommon();
            e.isHeavyAttack = true;
            e.SetTrigger("heavyAttack3");
            break;
        default:
            platform::Log::Warning("未知的连招步骤: {}", step);
            break;
    }
}

bool EnemyComboState::ShouldInterruptCombo() const {
    const Enemy& e = *currentEnemy;
    return e.isDead || e.isHurt || e.isFrozen || !e.FoundPlayer();
}

bool EnemyComboState::AllBoolFalse() {
    Enemy& e = *currentEnemy;
    // Frozen and hurt hold the step open too. The animator bools are cleared only once everything
    // has fallen.
    if (e.isEvade || e.isSpell || e.isAttack || e.isHeavyAttack || e.isFrozen || e.isHurt) return false;
    e.SetBool("isAttack", false);
    e.SetBool("isSpell", false);
    e.SetBool("isEvade", false);
    return true;
}

void EnemyComboState::LogicUpdate() {
    if (currentEnemy == nullptr) return;
    Enemy& e = *currentEnemy;
    if (!e.target || e.isDead || !e.FoundPlayer()) {
        e.SwitchState(NPCstate::idle);
    } else if ((e.isHurt || ShouldInterruptCombo()) && !isComboInterrupted) {
        // A frozen enemy goes to the hurt state too.
        isComboInterrupted = true;
        // If the enemy has no hurt state this switch does nothing, and the waiting routine sees
        // the flag and cleans up by itself.
        e.SwitchState(NPCstate::hurt);
    }
}

void EnemyComboState::OnExit() {
    // Must come before CleanUp: a routine still running would find the combo empty and switch to
    // idle, pulling the enemy out of its new state.
    if (comboRoutine) currentEnemy->StopRoutine(comboRoutine);
    CleanUp();
}

void EnemyComboState::CleanUp() {
    combo = {};
    currentStep = 0;
    ResetAllBools();
    ResetAnimationStates();
}

void EnemyComboState::ResetAllBools() {
    Enemy& e = *currentEnemy;
    e.isEvade = e.isSpell = e.isAttack = e.isHeavyAttack = false;
}

void EnemyComboState::ResetAnimationStates() {
    currentEnemy->SetWalkBools(false, false, false, false);
}
