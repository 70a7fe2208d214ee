#include "ui/PanelEntrance.h"

#include "platform/animation/Animator.h"

void RepeatBattle::OnCreate() {
    anim = GetComponent<platform::Animator>();
}

void RepeatBattle::OnEnable() {
    // From the start each time, so that coming back to the list slides it in again.
    if (platform::Animator* a = anim.Get()) a->Play(kState, -1, 0.0f);
}

void ChooseDifficulty::OnCreate() {
    anim = GetComponent<platform::Animator>();
}

void ChooseDifficulty::OnEnable() {
    if (platform::Animator* a = anim.Get()) a->Play(kState, -1, 0.0f);
}
