/*
 * Runs three independent cool-downs through one set of helpers. SlotOf() gathers pointers to the
 * fields of one cool-down, Start() and Idle() switch it on and off, and OnFrame() counts down the
 * running ones and redraws their masks. The masks must be chosen before a slot is drawn, as the
 * first frame does.
 */
#include "player/FashuSkill.h"

#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace {
constexpr int kSlots[] = {1, 2, 4};
}

void FashuSkill::OnCreate() {
    isWindows = false;
}

void FashuSkill::OnFirstFrame() {
    ChooseMasks(isWindows);
    CoolDownCounter1 = value1 = 0.0f;
    CoolDownCounter2 = 0.0f;
    CoolDownCounter4 = 0.0f;
    // Idle() has the last word on the counters: it loads each with its duration over the zeros
    // above.
    for (int k : kSlots)
        Idle(SlotOf(k));
}

void FashuSkill::OnFrame() {
    const float dt = platform::Time::deltaTime;
    for (int k : kSlots) {
        // The slot is a copy, but its pointers lead to the members, so writes through it last.
        Slot slot = SlotOf(k);
        if (!*slot.flag) continue;
        *slot.counter -= dt;
        *slot.value = *slot.counter / *slot.duration;
        UpdateMaskValue(*slot.value, slot.mask->Get());
        // Idle() also replaces the last fill, which may be slightly negative. Before that the fill
        // is the share left: 6 of 10 seconds gives 0.6.
        if (*slot.counter <= 0.0f) Idle(slot);
    }
}

void FashuSkill::MaskAppear(bool onComputer) {
    ChooseMasks(onComputer);
}

void FashuSkill::CoolDown(int index) {
    Slot slot = SlotOf(index);
    // An unknown index gives an empty slot, which must be caught before its pointers are followed.
    if (!slot || *slot.flag) return;
    Start(slot);
}

void FashuSkill::Mask1CoolDown() {
    Start(SlotOf(1));
}

void FashuSkill::Mask2CoolDown() {
    Start(SlotOf(2));
}

void FashuSkill::Mask4CoolDown() {
    Start(SlotOf(4));
}

void FashuSkill::CleanUpMask(int index) {
    Slot slot = SlotOf(index);
    // An idle slot holds its full duration in the counter, so it normally returns here too.
    if (!slot || *slot.counter > 0.0f) return;
    Idle(slot);
}

void FashuSkill::UpdateMaskValue(float value, platform::Image* Mask) {
    if (Mask != nullptr) Mask->SetFillAmount(value);
}

FashuSkill::Slot FashuSkill::SlotOf(int index) {
    switch (index) {
        case 1:
            return {&isCoolDownMask1, &CoolDownCounter1, &CoolDownDuration1, &value1, &Mask1};
        case 2:
            return {&isCoolDownMask2, &CoolDownCounter2, &CoolDownDuration2, &value2, &Mask2};
        case 4:
            return {&isCoolDownMask4, &CoolDownCounter4, &CoolDownDuration4, &value4, &Mask4};
        default:
            return {};
    }
}

// Needs a valid slot. The mask itself is first redrawn by the next OnFrame().
void FashuSkill::Start(Slot slot) {
    *slot.flag = true;
    *slot.value = 1.0f;
    *slot.counter = *slot.duration;
}

// Not cooling: empty mask, the counter loaded for the next start.
void FashuSkill::Idle(Slot slot) {
    *slot.flag = false;
    *slot.value = 0.0f;
    UpdateMaskValue(0.0f, slot.mask->Get());
    *slot.counter = *slot.duration;
}

void FashuSkill::ChooseMasks(bool keyboard) {
    Mask1 = keyboard ? Mask1_Windows : Mask1_Mobile;
    Mask2 = keyboard ? Mask2_Windows : Mask2_Mobile;
    Mask4 = keyboard ? Mask4_Windows : Mask4_Mobile;
}
