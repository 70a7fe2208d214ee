/*
 * Runs a MasterUIManager in a small built world and steps time to check how the settings panel
 * opens and closes, how focus moves and how volume is kept in step. The volume travels through a
 * shared event channel in decibels, while the slider and the settings store hold a fraction. The
 * fade tests sample the mask's alpha just before and just after each expected change, so their
 * step lengths add up along one timeline.
 */
#include "shell/MasterUIManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "shell/Channels.h"
#include "support/TestWorld.h"

namespace {

using platform::Object;

struct SyncLog {
    std::vector<float> decibels;
    static void On(SyncLog* self, float amount) { self->decibels.push_back(amount); }
};

class MasterUIManagerTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        store.DeleteAll();
        // Registered before the manager is built, so that the volume it announces on its first
        // frame is caught in the log.
        channels::syncVolume.Get().OnEventRaised.AddListener(&sync, &SyncLog::On);
        world.BeginBuild();
        events = &world.CreateObject("EventSystem").AddComponent<platform::EventSystem>();
        panel = &world.CreateObject("settingPanel");
        panel->SetActive(false);
        button = &world.CreateObject("defaultSettingsButton").AddComponent<platform::Button>();
        mask = &world.CreateObject("blackMask").AddComponent<platform::Image>();
        mask->color = platform::Color(0.0f, 0.0f, 0.0f, 0.0f);
        slider = &world.CreateObject("volumeSlider").AddComponent<platform::Slider>();
        manager = &world.CreateObject("MasterUIManager").AddComponent<MasterUIManager>();
        // The references are set between BeginBuild() and EndBuild(), ahead of the first Step()
        // that the manager needs them for.
        manager->settingPanel = panel;
        manager->volumeSlider = slider;
        manager->defaultSettingsButton = button;
        manager->blackMask = mask;
        manager->syncVolumeEvent = &channels::syncVolume.Get();
        world.EndBuild();
        Step();
    }
    void TearDown() override { store.DeleteAll(); }

    platform::SettingsStore& store = platform::SettingsStore::Instance();
    SyncLog sync;
    platform::EventSystem* events = nullptr;
    Object* panel = nullptr;
    platform::Button* button = nullptr;
    platform::Image* mask = nullptr;
    platform::Slider* slider = nullptr;
    MasterUIManager* manager = nullptr;
};

TEST_F(MasterUIManagerTest, TheFirstFrameTakesTheEventSystemAndInitialisesTheVolume) {
    EXPECT_EQ(manager->eventSystem.Get(), events);
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    // The start value 0.8 goes out as 0 dB, which fits decibels = value * 100 - 80.
    EXPECT_EQ(sync.decibels, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(store.GetFloat("MasterVolume"), 0.8f);
}

TEST_F(MasterUIManagerTest, OpeningGoesBlackShowsThePanelHoldsAndClearsInTwoSeconds) {
    manager->OpenSetting();
    StepSeconds(0.25);
    EXPECT_GT(mask->color.a, 0.3f);
    EXPECT_LT(mask->color.a, 0.7f);
    EXPECT_FALSE(panel->activeSelf());
    // Now 0.52 s after opening, just past the half second at which the mask is fully black and the
    // panel may appear unseen.
    StepSeconds(0.27);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(mask->color.a, 1.0f);
    // The total is 1.47 s here and 1.57 s after the next step, on either side of the 1.5 s mark.
    StepSeconds(0.95);
    EXPECT_FLOAT_EQ(mask->color.a, 1.0f) << "held black";
    StepSeconds(0.1);
    EXPECT_LT(mask->color.a, 1.0f) << "clearing from 1.5 s on";
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(mask->color.a, 0.0f);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(MasterUIManagerTest, OpeningFocusesTheDefaultButtonAFrameLater) {
    manager->OpenSetting();
    EXPECT_NE(events->currentSelectedGameObject(), &button->object());
    Step();
    EXPECT_EQ(events->currentSelectedGameObject(), &button->object());
}

TEST_F(MasterUIManagerTest, ClosingHidesThePanelUnderTheBlackMask) {
    manager->OpenSetting();
    StepSeconds(2.1);
    manager->CloseSetting();
    // The panel must outlast the fade to black: still active at 0.45 s, gone at 0.55 s.
    StepSeconds(0.45);
    EXPECT_TRUE(panel->activeSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(panel->activeSelf());
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(mask->color.a, 0.0f);
}

TEST_F(MasterUIManagerTest, TheMenusSliderFollowsTheLevelInUse) {
    channels::syncVolume.Get().RaisedEvent(-55.0f);
    // By the same scale (-55 + 80) / 100 = 0.25, and the stored volume follows as well.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(store.GetFloat("MasterVolume"), 0.25f);
    manager->SetEnabled(false);
    // 0 dB would move the slider to 0.8, so a slider still at 0.25 shows that the disabled manager
    // has stopped following the channel.
    channels::syncVolume.Get().RaisedEvent(0.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

}  // namespace
