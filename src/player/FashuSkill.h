#pragma once
// The spell cool-downs of the battle UI: cool-down 1 (immobilize) and 2 (rock solid), started by
// the spell keys, and cool-down 4, driven only from the scene. Each shows its remaining fraction as
// the fill of a mask over the spell's icon, on scaled time (slow motion and pause stretch it).
// The masks in use are the keyboard or the touch layout's, chosen at the first frame and switched
// by MaskAppear.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
}

class FashuSkill : public platform::Component {
  public:
    bool isWindows = false;

    platform::Ref<platform::Image> Mask1_Windows;
    platform::Ref<platform::Image> Mask1_Mobile;
    bool isCoolDownMask1 = false;
    float CoolDownDuration1 = 10.0f;
    float CoolDownCounter1 = 0.0f;
    float value1 = 0.0f;

    platform::Ref<platform::Image> Mask2_Windows;
    platform::Ref<platform::Image> Mask2_Mobile;
    bool isCoolDownMask2 = false;
    float CoolDownDuration2 = 10.0f;
    float CoolDownCounter2 = 0.0f;
    float value2 = 0.0f;

    platform::Ref<platform::Image> Mask4_Windows;
    platform::Ref<platform::Image> Mask4_Mobile;
    bool isCoolDownMask4 = false;
    float CoolDownDuration4 = 10.0f;
    float CoolDownCounter4 = 0.0f;
    float value4 = 0.0f;

    platform::Ref<platform::Image> Mask1;
    platform::Ref<platform::Image> Mask2;
    platform::Ref<platform::Image> Mask3;  // never assigned or used
    platform::Ref<platform::Image> Mask4;

    // Chooses the keyboard masks when onComputer, else the touch masks; running cool-downs go on
    // on the newly chosen masks.
    void MaskAppear(bool onComputer);
    // Starts cool-down 1, 2 or 4 unless it runs already; any other index does nothing.
    void CoolDown(int index);
    // Start (or restart) a cool-down without asking whether it runs.
    void Mask1CoolDown();
    void Mask2CoolDown();
    void Mask4CoolDown();
    // Resets a cool-down whose counter has run out.
    void CleanUpMask(int index);
    void UpdateMaskValue(float value, platform::Image* Mask);

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    // The fields of one cool-down.
    struct Slot {
        bool* flag = nullptr;
        float* counter = nullptr;
        float* duration = nullptr;
        float* value = nullptr;
        platform::Ref<platform::Image>* mask = nullptr;
        explicit operator bool() const { return flag != nullptr; }
    };
    Slot SlotOf(int index);
    void Start(Slot slot);
    void Idle(Slot slot);
    void ChooseMasks(bool keyboard);
};
