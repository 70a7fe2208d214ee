/*
 * Leads the player through a series of steps, each passed when its action is seen or skipped by a
 * key. Every frame notes the device in use, tops up the fighters' health and handles the keys;
 * then it either waits out the pause after a passed step or tends the ball queue, lets the adept
 * strike and tests for success. Some steps are judged by polling the fighters, others by marks the
 * attack, parry and dodge callbacks leave for the next frame. Entering a step clears those marks.
 * The player's own ball set is kept aside while the spawner's list is filtered or emptied.
 */
#include "content/GuideLesson.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "content/Battles.h"
#include "enemy/Taros2.h"
#include "platform/animation/Animator.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/input/InputDevice.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"
#include "player/Character.h"
#include "player/Data.h"
#include "player/PhysicsCheck.h"
#include "queue/ChosenBallPrefab.h"
#include "shell/CombatRecord.h"
#include "shell/Teleport.h"
#include "shell/text/Texts.h"

namespace content {
namespace {

// Health below which the lesson heals a fighter again: nobody falls while learning.
constexpr float kHealPlayerBelow = 0.5f;
constexpr float kHealAdeptBelow = 0.4f;
// The wound the drinking step starts with (a share of full health).
constexpr float kDrinkWound = 0.55f;
// Skill indices of the player's attack event: techniques and spells 1..5, guard techniques 6..10.
constexpr int kLastPlainIndex = 5;
constexpr int kLastGuardIndex = 10;

// Only a reading above one half counts as use, so a stick resting at 0.1 does not change the
// device.
bool AnyActuated(const platform::InputDevice& device) {
    const int count = device.controls().size();
    for (int c = 0; c < count; ++c) {
        if (device.Actuation(c) > 0.5f) return true;
    }
    return false;
}

// A negative index stands for a control that was not resolved and reads as not pressed. Otherwise
// one device of the layout is enough, so a second gamepad works as well as the first.
bool Actuated(const platform::InputSystem& input, platform::ControlRef control) {
    if (control.control < 0) return false;
    for (const platform::InputDevice* device : input.DevicesOf(control.layout)) {
        if (device->Actuation(control.control) > 0.5f) return true;
    }
    return false;
}

void Heal(Data& record) {
    record.currentHealth = record.maxHealth;
    record.OnHealthChange.Invoke(record);
}

}  // namespace

// The paths are resolved once, because OnFrame polls both controls every frame.
void GuideLesson::OnCreate() {
    std::string error;
    gamepadSelect_ = platform::ResolveSingleControl("<Gamepad>/select", error);
    gamepadConfirm_ = platform::ResolveSingleControl("<Gamepad>/buttonSouth", error);
}

void GuideLesson::OnFirstFrame() {
    // Seeded before the first step: otherwise a fighter starting at x = -60 would be credited with
    // 60 units of walking in the first frame.
    if (const Character* c = character.Get()) lastX_ = c->transform().position().x;
    Enter(GuideStep::MoveAndRun);
}

// ---- Steps --------------------------------------------------------------------------------------

void GuideLesson::Enter(GuideStep next) {
    step_ = next;
    // Whatever the callbacks or the walking total left behind is cleared, or an action from the
    // step before could pass this one at once.
    completed_ = false;
    walked_ = ran_ = sawFlag_ = sawEvent_ = false;
    walkedDistance_ = 0.0f;
    lastBallCount_ = 0;
    // Gives the player at least a second in a new step before the adept's first blow.
    nextBlowAt_ = platform::Time::unscaledTime + 1.0;
    const GuideStepInfo& info = InfoOf(next);
    platform::Log::Info("教程第{}步: {}", static_cast<int>(next) + 1, TextIn(Language::Chinese, info.title));

    // The queue: a fresh row of the balls the step needs, or the chosen set as in a battle.
    if (Spawner* row = queue.Get()) {
        // Saved once, before the lesson first changes the list. A later save could pick up a
        // filtered list, or one emptied to hold the spawner.
        if (chosenSet_.empty())
            chosenSet_ = row->currentChildPrefab.empty() ? row->childPrefabs1 : row->currentChildPrefab;
        // Such a step must lift a hold left by the step before: the emptied list keeps the spawner
        // still, so the chosen set goes back in.
        if (info.balls == GuideBalls::AsItIs) {
            if (queueHeld_ || row->currentChildPrefab.empty()) row->currentChildPrefab = chosenSet_;
            queueHeld_ = false;
        } else {
            // The old balls go first, so that leftovers do not count towards the row this step
            // needs.
            ClearRow();
            FillRow();
        }
    }
    // With a maximum of 100 the fighter drops to 55. That is above the level at which the lesson
    // heals, so the wound also stays if the step is left without drinking.
    if (next == GuideStep::Drink) {
        if (Data* record = playerData.Get()) {
            record->currentHealth = record->maxHealth * kDrinkWound;
            record->OnHealthChange.Invoke(*record);
        }
    }
    if (platform::Object* button = startButton.Get()) button->SetActive(next == GuideStep::Finished);
    ShowLines();
}

void GuideLesson::Complete() {
    completed_ = true;
    // The next step is not entered here: OnFrame does that once the pause has run out, which
    // leaves time to see the tick.
    nextStepAt_ = platform::Time::unscaledTime + kStepPause;
    platform::Log::Info("教程第{}步完成: {} ({:.1f} s)", static_cast<int>(step_) + 1,
                        TextIn(Language::Chinese, InfoOf(step_).title), platform::Time::unscaledTime);
    if (platform::Text* t = titleText.Get()) t->text = fmt::format("{}  ✓", Tr(InfoOf(step_).title));
}

// Has to be polled every frame: an evade or a drink shows only while it lasts, and the first step
// adds up its distance here.
bool GuideLesson::Done() {
    const Character* c = character.Get();
    // Without a character no step can be passed, but the skip keys still lead on.
    if (c == nullptr) return false;
    const platform::Animator* animator = playerAnimator.Get();
    const auto playing = [animator](std::string_view state) {
        return animator != nullptr && animator->GetCurrentState(0).IsName(state);
    };
    switch (step_) {
        case GuideStep::MoveAndRun: {
            const float x = c->transform().position().x;
            // Both directions add up, so 3 units right and 3 back make 6. The last position is
            // updated while running too, or the whole run would be added to the walk in the next
            // walking frame.
            if (!c->isRunning) walkedDistance_ += std::fabs(x - lastX_);
            lastX_ = x;
            // Both marks stay set, so walking and running may come in either order.
            walked_ = walked_ || walkedDistance_ >= kWalkDistance;
            ran_ = ran_ || c->isRunning;
            return walked_ && ran_;
        }
        case GuideStep::Jump: {
            // Off the ground by a jump (not knocked up by a blow: the adept does not strike here).
            const PhysicsCheck* probes = c->physicsCheck.Get();
            return probes != nullptr && !probes->isGround;
        }
        case GuideStep::Evade:
            return c->isEvade;
        // The two steps can share one mark because each callback sets it only during its own step.
        case GuideStep::PerfectDodge:
        case GuideStep::FlourishParry:
            return sawEvent_;
        case GuideStep::NormalChain:
            // The third attack or a later one proves that the chain got that far.
            return playing("normalAttack3") || playing("normalAttack4") || playing("normalAttack5");
        case GuideStep::OneBall:
            // One ball is a minimum, so spending two passes as well. The next two steps want the
            // exact number: four balls do not pass the step for three.
            return lastBallCount_ >= 1;
        case GuideStep::ThreeBalls:
            return lastBallCount_ == 3;
        case GuideStep::FourBalls:
            return lastBallCount_ == 4;
        case GuideStep::ParryCombo:
            return sawFlag_;
        // Judged by the effect on the adept and not by the cast, so a spell that misses does not
        // pass.
        case GuideStep::Immobilize: {
            const Data* record = adeptData.Get();
            return record != nullptr && record->isFrozen;
        }
        case GuideStep::RockSolid:
            return playing("solidStone");
        case GuideStep::Drink:
            return c->isDrink;
        // Never passed, which keeps OnFrame from entering a step beyond the last.
        case GuideStep::Finished:
            return false;
    }
    return false;
}

void GuideLesson::SkipStep() {
    if (step_ == GuideStep::Finished) return;
    platform::Log::Info("教程第{}步跳过: {}", static_cast<int>(step_) + 1,
                        TextIn(Language::Chinese, InfoOf(step_).title));
    // The cast relies on the steps being numbered without gaps and on Finished being the last; the
    // test above stops it from going further.
    Enter(static_cast<GuideStep>(static_cast<int>(step_) + 1));
}

void GuideLesson::SkipLesson() {
    if (step_ == GuideStep::Finished) return;
    platform::Log::Info("教程跳过");
    // Leads to the closing step and not straight into a battle, so the player still chooses when
    // to start.
    Enter(GuideStep::Finished);
}

void GuideLesson::StartFirstBattle() {
    const BattleDefinition* battle = FindBattle(Boss::GuangZhi);
    Teleport* t = teleport.Get();
    // Everything is checked before anything is written, so a start that cannot go ahead leaves the
    // difficulty and the combat record untouched.
    if (battle == nullptr || !battle->Fightable() || t == nullptr) return;
    // As the menu's long press on 行者 does: the level into the boss's table and the record.
    battle->difficulty.select(Difficulty::xingzhe);
    auto& record = platform::Assets::Get<CombatRecord>("CombatRecord");
    record.Set_Bossname(battle->index);
    record.SetDifficulty_xingzhe();
    ChosenBallPrefab::Asset().GetBallPrefab();
    platform::Log::Info("教程完成，开始首战: {}", battle->displayName);
    // Comes last, so that the difficulty and the record are in place when the scene is asked for.
    t->GoToBossScene(battle->index);
}

// ---- What the player does -------------------------------------------------------------------------

void GuideLesson::OnPlayerAttack(int index, int ballCount) {
    // Guard techniques leave the ball count alone: index 7 with three balls marks the parry step,
    // if that is the current one, but does not count as three balls spent. An index outside 1 to
    // 10 changes nothing.
    if (index >= 1 && index <= kLastPlainIndex) lastBallCount_ = ballCount;
    if (index > kLastPlainIndex && index <= kLastGuardIndex && step_ == GuideStep::ParryCombo)
        sawFlag_ = true;
}

void GuideLesson::OnParry(bool parry) {
    // The event can also carry false, which does not count.
    if (parry && step_ == GuideStep::FlourishParry) sawEvent_ = true;
}

void GuideLesson::OnPerfectDodge() {
    if (step_ == GuideStep::PerfectDodge) sawEvent_ = true;
}

// ---- Frame --------------------------------------------------------------------------------------

void GuideLesson::OnFrame() {
    // Done before the keys are handled, so a step entered in this frame shows its lines for the
    // device just used.
    WatchDevice();
    KeepFightersStanding();
    if (const platform::InputSystem* input = platform::InputSystem::Current()) {
        const bool selectDown = Actuated(*input, gamepadSelect_);
        const bool confirmDown = Actuated(*input, gamepadConfirm_);
        // Actuation tells whether a button is down, not whether it was just pressed. Comparing
        // with the last frame makes a held button skip one step instead of one per frame.
        const bool selectPressed = selectDown && !selectWasDown_;
        const bool confirmPressed = confirmDown && !confirmWasDown_;
        // Stored before the returns below, or a button still held would look newly pressed in the
        // next frame.
        selectWasDown_ = selectDown;
        confirmWasDown_ = confirmDown;
        if (input->WasKeyPressedThisFrame(platform::Key::Backspace)) {
            SkipLesson();
            return;
        }
        if (input->WasKeyPressedThisFrame(platform::Key::Tab) || selectPressed) {
            SkipStep();
            return;
        }
        if (step_ == GuideStep::Finished &&
            (input->WasKeyPressedThisFrame(platform::Key::Enter) || confirmPressed)) {
            StartFirstBattle();
            return;
        }
    }
    // During the pause the queue, the blows and the success test all rest, so a step is completed
    // only once.
    if (completed_) {
        if (platform::Time::unscaledTime >= nextStepAt_)
            Enter(static_cast<GuideStep>(static_cast<int>(step_) + 1));
        return;
    }
    KeepQueue();
    if (InfoOf(step_).adeptStrikes) Strike();
    if (Done()) Complete();
}

void GuideLesson::WatchDevice() {
    const platform::InputSystem* input = platform::InputSystem::Current();
    if (input == nullptr) return;
    GuideDevice now = device;
    // Later tests override earlier ones: with a key and a gamepad button down in the same frame,
    // the gamepad wins. With nothing in use the last device stays.
    if (AnyActuated(input->keyboard())) now = GuideDevice::Keyboard;
    if (AnyActuated(input->touchscreen())) now = GuideDevice::Touch;
    for (const platform::InputDevice* pad : input->DevicesOf(platform::DeviceLayout::Gamepad)) {
        if (AnyActuated(*pad)) now = GuideDevice::Gamepad;
    }
    if (now == device) return;
    device = now;
    ShowLines();
}

void GuideLesson::ShowLines() {
    const GuideStepInfo& info = InfoOf(step_);
    if (platform::Text* t = titleText.Get()) t->text = Tr(info.title);
    if (platform::Text* t = lineText.Get()) t->text = GuideLine(step_, device);
    if (platform::Text* t = skipText.Get())
        t->text = step_ == GuideStep::Finished ? std::string() : SkipLine(device);
    // The closing step is no task, so it is left out of the total and shows no progress.
    if (platform::Text* t = progressText.Get())
        t->text = step_ == GuideStep::Finished
                      ? ""
                      : fmt::format("{} / {}", static_cast<int>(step_) + 1, kGuideStepCount - 1);
}

// ---- The queue ------------------------------------------------------------------------------------

void GuideLesson::ClearRow() {
    Spawner* row = queue.Get();
    if (row == nullptr) return;
    // Balls already gone are passed over, but their entries are cleared with the rest, because
    // KeepQueue goes by the number of entries.
    for (platform::Ref<platform::Object>& ball : row->spawnedChildren) {
        if (platform::Object* o = ball.Get()) o->Destroy();
    }
    row->spawnedChildren.clear();
}

void GuideLesson::FillRow() {
    Spawner* row = queue.Get();
    if (row == nullptr) return;
    // Fills only the list of templates the spawner works from; it puts no ball into the row
    // itself.
    row->currentChildPrefab.clear();
    for (const BallTemplate& ball : chosenSet_) {
        if (InfoOf(step_).balls == GuideBalls::ChosenSet || ball.tag == "slash")
            row->currentChildPrefab.push_back(ball);
    }
    // A set without slash balls still teaches the groups, with whatever it has.
    if (row->currentChildPrefab.empty()) row->currentChildPrefab = chosenSet_;
    // The list has entries again, so KeepQueue goes back to waiting for the row to fill.
    queueHeld_ = false;
}

void GuideLesson::KeepQueue() {
    const GuideStepInfo& info = InfoOf(step_);
    Spawner* row = queue.Get();
    if (row == nullptr || info.balls == GuideBalls::AsItIs) return;
    const int size = static_cast<int>(row->spawnedChildren.size());
    // The queue alternates between filling and held. With a row size of 4 the hold begins once
    // four balls are there; if three are then spent and the step is still open, the one left is
    // removed and a new row begins.
    if (!queueHeld_ && size >= info.rowSize) {
        // Full enough: the spawner holds off, so the row stays as the step needs it.
        row->currentChildPrefab.clear();
        queueHeld_ = true;
        platform::Log::Info("教程：{} 颗棍势球已备好 ({:.1f} s)", size, platform::Time::unscaledTime);
    } else if (queueHeld_ && size < info.rowSize) {
        // Spent without the step done: a fresh row.
        ClearRow();
        FillRow();
    }
}

// ---- The adept and the fighters' health -------------------------------------------------------------

void GuideLesson::Strike() {
    Taros2* a = adept.Get();
    const Character* c = character.Get();
    // The time of the next blow moves only when one is struck, so a player who stayed out of reach
    // is attacked as soon as he comes close enough.
    if (a == nullptr || c == nullptr || platform::Time::unscaledTime < nextBlowAt_) return;
    // Only a resting adept may begin a blow; switching state at another moment would cut short an
    // attack, a stagger or a freeze.
    if (a->currentState != a->idleState.get() || a->isAttack || a->isHurt || a->isFrozen || a->isDead) return;
    if (std::fabs(a->transform().position().x - c->transform().position().x) > kBlowReach) return;
    // Turned before the switch, so that the blow starts out facing the player.
    a->FilpTo(a->target.Get());
    a->SwitchState(NPCstate::attack);
    platform::Log::Info("教程：武僧出招 ({:.1f} s, 相距 {:.0f})", platform::Time::unscaledTime,
                        std::fabs(a->transform().position().x - c->transform().position().x));
    nextBlowAt_ = platform::Time::unscaledTime + kBlowInterval;
}

void GuideLesson::KeepFightersStanding() {
    // The drinking step is left out, since healing there could take away the wound the drink is
    // meant to mend.
    if (Data* record = playerData.Get(); record != nullptr && step_ != GuideStep::Drink &&
                                         record->currentHealth < record->maxHealth * kHealPlayerBelow) {
        Heal(*record);
    }
    if (Data* record = adeptData.Get();
        record != nullptr && record->currentHealth < record->maxHealth * kHealAdeptBelow)
        Heal(*record);
    // Standing in training mode the adept decides nothing, so the lesson keeps it facing the player.
    if (Taros2* a = adept.Get(); a != nullptr && a->currentState == a->idleState.get() && !a->isAttack)
        a->FilpTo(a->target.Get());
}

}  // namespace content
