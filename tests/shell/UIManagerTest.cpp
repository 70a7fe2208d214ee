/*
 * Runs the battle's UIManager in a small test world with real panels, bars, slider, input system
 * and channels. Build wires these up as a scene would and runs one frame; the tests then press
 * controls, call the manager or raise channels, and look at the panels, the time scale and the
 * stored volume. Store contents that should affect start-up have to be set before Build. The
 * channels, the store and the Time values are global, so the fixture works on shared state.
 */
#include "shell/UIManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "player/Data.h"
#include "presentation/EnemyStatBar.h"
#include "presentation/PlayerStatBar.h"
#include "queue/MobileUIController.h"
#include "shell/Channels.h"
#include "shell/PlayerInputControl.h"
#include "support/TestWorld.h"

namespace {

using platform::Object;
using platform::Time;

// Listens to two channels: a count is enough for pauses, while the volume levels are kept in order
// so that extra or repeated messages show up.
struct ChannelLog {
    int pauses = 0;
    std::vector<float> syncs;
    static void OnPause(ChannelLog* self) { ++self->pauses; }
    static void OnSync(ChannelLog* self, float decibels) { self->syncs.push_back(decibels); }
};

class UIManagerTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(dir);
        store.Open(dir);
        // Present before Build makes the manager, so input can reach it from its first frame on.
        input = &world.EmplaceSystem<platform::InputSystem>();
        // Listening starts before Build, so the level sent during start-up is recorded too.
        channels::pause.Get().OnEventRaised.AddListener(&heard, &ChannelLog::OnPause);
        channels::syncVolume.Get().OnEventRaised.AddListener(&heard, &ChannelLog::OnSync);
    }
    void TearDown() override {
        store.Close();
        std::filesystem::remove_all(dir);
    }

    Object& Panel(const char* name, bool shown) {
        Object& o = world.CreateObject(name);
        o.SetActive(shown);
        return o;
    }

    // The battle's UI as a scene builds it, then its first frame.
    void Build(bool keyboardLayout = false) {
        // Everything up to EndBuild is one scene under construction: the manager's references are
        // all set before its first frame runs.
        world.BeginBuild();
        pausePanel = &Panel("pausePanel", false);
        guidePanel = &Panel("guidePanel", false);
        // The spawner and touch panels start in the opposite state to the touch layout, so that
        // test passes only if the manager really switches them.
        spawnerMobile = &Panel("spawnerMobile", false);
        spawnerWin = &Panel("spawnerWin", true);
        skillNum = &Panel("skillNumOnWindows", true);
        spellBtn = &Panel("spellBtnOnWindows", true);
        touchButtons = &Panel("operate_Btn", false);
        slider = &world.CreateObject("volumeSlider").AddComponent<platform::Slider>();

        Object& hud = world.CreateObject("hud");
        playerBar = &hud.AddComponent<PlayerStatBar>();
        playerBar->healthImage = &hud.CreateChild("playerHealth").AddComponent<platform::Image>();
        playerBar->healthDelayImageGreen = &hud.CreateChild("playerGreen").AddComponent<platform::Image>();
        enemyBar = &hud.AddComponent<EnemyStatBar>();
        enemyBar->healthImage = &hud.CreateChild("enemyHealth").AddComponent<platform::Image>();
        enemyBar->healthDelayImage = &hud.CreateChild("enemyDelay").AddComponent<platform::Image>();
        mobile = &hud.AddComponent<MobileUIController>();
        mobile->operate_Btn = touchButtons;

        Object& o = world.CreateObject("UIManager");
        ui = &o.AddComponent<UIManager>();
        ui->playerStatBar = playerBar;
        ui->enemyStatBar = enemyBar;
        ui->pausePanel = pausePanel;
        ui->guidePanel = guidePanel;
        ui->volumeSlider = slider;
        ui->mobileUIController = mobile;
        ui->spawnerMobile = spawnerMobile;
        ui->spawnerWin = spawnerWin;
        ui->skillNumOnWindows = skillNum;
        ui->spellBtnOnWindows = spellBtn;
        ui->keyboardLayout = keyboardLayout;
        // Added before EndBuild, because the layout is announced during start-up. The lambda's
        // parameter hides Build's own keyboardLayout, so what is recorded is the value the event
        // carries.
        ui->maskAppear.AddListener(
            [this](bool keyboardLayout) { maskAppearances.push_back(keyboardLayout); });
        ui->pauseEvent = &channels::pause.Get();
        ui->dataEvent = &channels::health.Get();
        ui->syncVolumeEvent = &channels::syncVolume.Get();
        world.EndBuild();
        Step();
    }

    // A key or button pressed for one frame, then released.
    void Tap(const char* path) {
        // Pressed and released in separate frames: the first step sees the press, the second sees
        // the control up again, so the same control can be tapped once more.
        input->Press(path);
        Step();
        input->Release(path);
        Step();
    }
    // Both signs are required. With the guide open the time scale is 0 but the pause panel is
    // hidden, so neither Paused nor Playing holds.
    bool Paused() const { return pausePanel->activeSelf() && Time::timeScale == 0.0f; }
    bool Playing() const { return !pausePanel->activeSelf() && Time::timeScale == 1.0f; }

    // The tag is what decides the bar; the object's name is set to the same word only for
    // convenience.
    Data& Fighter(const char* tag, float health, float max) {
        Object& o = world.CreateObject(tag);
        o.tag = tag;
        Data& d = o.AddComponent<Data>();
        d.maxHealth = max;
        d.currentHealth = health;
        return d;
    }

    // Reads the folder with a new store, and gives -1 when no volume was saved, which no slider
    // position in these tests equals.
    float StoredAfterRestart() {
        platform::SettingsStore fresh;
        fresh.Open(dir);
        return fresh.GetFloat("MasterVolume", -1.0f);
    }

    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("qitian-uimanager-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::SettingsStore& store = platform::SettingsStore::Instance();
    platform::InputSystem* input = nullptr;
    ChannelLog heard;
    // Keeps every announcement, so comparing with a one-element vector also proves it came exactly
    // once.
    std::vector<bool> maskAppearances;
    Object *pausePanel = nullptr, *guidePanel = nullptr, *spawnerMobile = nullptr, *spawnerWin = nullptr;
    Object *skillNum = nullptr, *spellBtn = nullptr, *touchButtons = nullptr;
    platform::Slider* slider = nullptr;
    PlayerStatBar* playerBar = nullptr;
    EnemyStatBar* enemyBar = nullptr;
    MobileUIController* mobile = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(UIManagerTest, TheTouchLayoutIsAlwaysUsedAndTheFrameRateIsSet) {
    Build();
    EXPECT_TRUE(spawnerMobile->activeSelf());
    EXPECT_FALSE(spawnerWin->activeSelf());
    EXPECT_FALSE(skillNum->activeSelf());
    EXPECT_FALSE(spellBtn->activeSelf());
    EXPECT_FALSE(ui->onComputer);
    EXPECT_TRUE(ui->onMobilePhone);
    EXPECT_TRUE(touchButtons->activeSelf()) << "InMobile(true) shows the touch controls";
    EXPECT_EQ(Time::targetFrameRate, 200);
    EXPECT_EQ(maskAppearances, std::vector<bool>{false});
    EXPECT_TRUE(Playing());
}

// spawnerWin and its neighbours already start shown, so here the manager must leave them alone as
// well as keep the touch controls hidden.
TEST_F(UIManagerTest, TheChosenKeyboardLayoutShowsTheTenSlotRowAndNoTouchControls) {
    Build(true);
    EXPECT_FALSE(spawnerMobile->activeSelf());
    EXPECT_TRUE(spawnerWin->activeSelf());
    EXPECT_TRUE(skillNum->activeSelf());
    EXPECT_TRUE(spellBtn->activeSelf());
    EXPECT_TRUE(ui->onComputer);
    EXPECT_FALSE(ui->onMobilePhone);
    EXPECT_FALSE(touchButtons->activeSelf()) << "InMobile(false) hides the touch controls";
    EXPECT_EQ(maskAppearances, std::vector<bool>{true}) << "the spells' keyboard masks are chosen";
    EXPECT_EQ(Time::targetFrameRate, 200);
}

TEST_F(UIManagerTest, EveryPauseControlPausesAndResumesRaisingThePauseChannelOnlyOnPause) {
    struct Case {
        const char* control;
        bool logsPause;  // the "Esc" action logs; the direct Escape poll does not
    };
    const Case cases[] = {{"<Keyboard>/escape", false}, {"<Keyboard>/p", true}, {"<Gamepad>/start", true}};
    Build();
    for (const Case& c : cases) {
        // Cleared for each control, or the message logged for one would satisfy the check for the
        // next.
        log.Clear();
        heard.pauses = 0;
        Tap(c.control);
        EXPECT_TRUE(Paused()) << c.control;
        // Exactly one also means that Escape, although it is handled by a direct poll, does not
        // pause and resume within the same tap.
        EXPECT_EQ(heard.pauses, 1) << c.control;
        EXPECT_EQ(log.Contains(platform::LogLevel::Info, "暂停"), c.logsPause) << c.control;
        Tap(c.control);
        EXPECT_TRUE(Playing()) << c.control;
        // Still 1 after the second tap: resuming raises nothing.
        EXPECT_EQ(heard.pauses, 1) << c.control;
    }
}

TEST_F(UIManagerTest, WhilePausedTheWorldStandsStillButTheUIStillAnswers) {
    Build();
    ui->TogglePausePanel();
    const double gameTime = Time::time;
    // Game time is scaled by 0, so a second of steps must leave Time::time where it was.
    StepSeconds(1.0);
    EXPECT_DOUBLE_EQ(Time::time, gameTime);
    // The frames still run while paused, which is what lets the manager see the key and resume.
    Tap("<Keyboard>/escape");
    EXPECT_TRUE(Playing());
}

TEST_F(UIManagerTest, TheGuideReplacesThePausePanelOnlyWhilePaused) {
    Build();
    ui->ViewGuideWhenPause();  // not paused: nothing happens
    EXPECT_FALSE(guidePanel->activeSelf());
    EXPECT_TRUE(Playing());

    ui->TogglePausePanel();
    ui->ViewGuideWhenPause();
    EXPECT_FALSE(pausePanel->activeSelf());
    EXPECT_TRUE(guidePanel->activeSelf());
    // Swapping the panels must not restart the game.
    EXPECT_EQ(Time::timeScale, 0.0f);

    ui->TurnOffGuide();
    EXPECT_FALSE(guidePanel->activeSelf());
    EXPECT_TRUE(Paused());
}

// Opening the guide hides the pause panel, so the toggle takes the game for running and pauses it
// again: the panel comes back, the channel is raised a second time and the guide stays open beside
// it.
TEST_F(UIManagerTest, TogglingWithTheGuideOpenLooksOnlyAtThePausePanel) {
    Build();
    ui->TogglePausePanel();
    ui->ViewGuideWhenPause();
    heard.pauses = 0;
    Tap("<Keyboard>/escape");
    EXPECT_TRUE(Paused());
    EXPECT_EQ(heard.pauses, 1);
    EXPECT_TRUE(guidePanel->activeSelf());
}

// The fill is current over maximum: 60 / 120 gives 0.5 and 400 / 1600 gives 0.25. The untagged
// fighter would give 0.01, so a bar that wrongly took it would be easy to see.
TEST_F(UIManagerTest, HealthGoesToTheBarOfTheFightersTag) {
    Build();
    Data& player = Fighter("Player", 60.0f, 120.0f);
    Data& boss = Fighter("Enemy", 400.0f, 1600.0f);
    Data& other = Fighter("Untagged", 1.0f, 100.0f);

    channels::health.Get().OnHealthChange(player);
    EXPECT_FLOAT_EQ(playerBar->healthImage->fillAmount(), 0.5f);
    // The enemy bar is still full, so the player's message did not reach it.
    EXPECT_FLOAT_EQ(enemyBar->healthImage->fillAmount(), 1.0f);

    channels::health.Get().OnHealthChange(boss);
    EXPECT_FLOAT_EQ(enemyBar->healthImage->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(playerBar->healthImage->fillAmount(), 0.5f);

    channels::health.Get().OnHealthChange(other);
    EXPECT_FLOAT_EQ(playerBar->healthImage->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(enemyBar->healthImage->fillAmount(), 0.25f);
}

TEST_F(UIManagerTest, OnTheFirstRunTheVolumeIsEightTenthsStoredAndSaved) {
    Build();
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    // The level sent is the volume times 100 minus 80, so 0.8 becomes 0 decibels.
    EXPECT_EQ(heard.syncs, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(store.GetFloat("MasterVolume"), 0.8f);
    EXPECT_FLOAT_EQ(StoredAfterRestart(), 0.8f);
}

TEST_F(UIManagerTest, AStoredVolumeIsShownAndSentInDecibels) {
    // Stored before Build, since the volume is read at start-up. By the same rule 0.25 becomes 25
    // - 80 = -55.
    store.SetFloat("MasterVolume", 0.25f);
    Build();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    ASSERT_EQ(heard.syncs.size(), 1u);
    EXPECT_FLOAT_EQ(heard.syncs[0], -55.0f);
}

TEST_F(UIManagerTest, TheAudioSidesLevelIsShownStoredAndSaved) {
    Build();
    std::vector<float> changes;
    // Added after Build, so the value set at start-up is not among the changes.
    slider->onValueChanged.AddListener([&changes](float v) { changes.push_back(v); });
    // The rule runs backwards here: (-30 + 80) / 100 = 0.5.
    channels::syncVolume.Get().RaisedEvent(-30.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(changes, std::vector<float>{0.5f}) << "the slider tells its listeners (the volume channel)";
    EXPECT_FLOAT_EQ(StoredAfterRestart(), 0.5f);
}

// Each message would have a visible effect if heard: the health bar would fall to 0.1, the slider
// to 0.5, and P would pause.
TEST_F(UIManagerTest, ADisabledManagerHearsNothing) {
    Build();
    ui->SetEnabled(false);
    Data& player = Fighter("Player", 10.0f, 100.0f);
    channels::health.Get().OnHealthChange(player);
    channels::syncVolume.Get().RaisedEvent(-30.0f);
    Tap("<Keyboard>/p");
    EXPECT_FLOAT_EQ(playerBar->healthImage->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(ui->inputControl->PlayerInput().enabled());
    // The count shows that the manager has taken its listener off the channel, not merely ignored
    // the message.
    EXPECT_EQ(channels::health.Get().onEventRaised.listenerCount(), 0u);
}

}  // namespace
