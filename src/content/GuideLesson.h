#pragma once
// The guide's teacher: it shows one step of the lesson at a time (its title, the key or button on
// the device the player used last, how to skip), waits until the player has done it, and moves on.
// For the steps that need a blow to answer, it has the adept (standing in training mode) play one
// from its attack state now and then; for the ball steps it fills the queue with the balls the step
// needs. Nobody falls in the lesson: a fighter low on health is healed again. The last step offers
// the first battle.
//
// Skips: Tab (or the gamepad's Select, or the 跳过此步 button) skips a step; Backspace (or the
// 跳过教程 button) skips to the end.

#include <vector>

#include "content/GuideSteps.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/ControlPath.h"
#include "queue/Spawner.h"

namespace platform {
class Animator;
class Object;
class Text;
}  // namespace platform
class Character;
class Data;
class Taros2;
class Teleport;

namespace content {

class GuideLesson : public platform::Component {
  public:
    // Real seconds a finished step stays on screen (marked done) before the next.
    static constexpr float kStepPause = 0.8f;
    // Seconds between the adept's blows, and how near the player must stand for one.
    static constexpr float kBlowInterval = 2.6f;
    static constexpr float kBlowReach = 30.0f;
    // Walked distance the first step asks for.
    static constexpr float kWalkDistance = 24.0f;

    platform::Ref<Character> character;
    platform::Ref<Data> playerData;
    platform::Ref<platform::Animator> playerAnimator;
    platform::Ref<Taros2> adept;
    platform::Ref<Data> adeptData;
    platform::Ref<Spawner> queue;
    platform::Ref<Teleport> teleport;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> lineText;
    platform::Ref<platform::Text> skipText;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Object> startButton;  // 开始首战, shown on the last step
    GuideDevice device = GuideDevice::Keyboard;

    GuideStep step() const { return step_; }
    // The buttons' and keys' operations.
    void SkipStep();
    void SkipLesson();
    void StartFirstBattle();

    // The player's attack event (skill index, ball count), the record's parry and perfect dodge.
    void OnPlayerAttack(int index, int ballCount);
    void OnParry(bool parry);
    void OnPerfectDodge();

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void Enter(GuideStep step);
    void Complete();
    bool Done();
    void ShowLines();
    void WatchDevice();
    void KeepQueue();
    void ClearRow();
    void FillRow();
    void Strike();
    void KeepFightersStanding();

    GuideStep step_ = GuideStep::MoveAndRun;
    bool completed_ = false;
    double nextStepAt_ = 0.0;
    double nextBlowAt_ = 0.0;
    // What the player did during the step.
    bool walked_ = false, ran_ = false, sawFlag_ = false, sawEvent_ = false;
    float walkedDistance_ = 0.0f;
    float lastX_ = 0.0f;
    int lastBallCount_ = 0;
    // The chosen set's ball templates, kept from the queue's first fill.
    std::vector<BallTemplate> chosenSet_;
    bool queueHeld_ = false;
    platform::ControlRef gamepadSelect_{};
    platform::ControlRef gamepadConfirm_{};
    bool selectWasDown_ = false;
    bool confirmWasDown_ = false;
};

}  // namespace content
