// GuangZhi's battle in this process, with a pad that comes and goes (SDL's virtual pads, plugged in
// and pulled out through SDL's own queue, as the game's event loop reads it) and a window that
// loses its focus (the window event pushed onto that queue): the fight pauses, nothing stays
// held, a line says why, and only the player resumes it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "LiveBattle.h"
#include "LiveMenu.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SettingsStore.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"
#include "shell/FocusSettings.h"
#include "shell/InterruptionPause.h"
#include "shell/PlayerInputControl.h"
#include "shell/UIManager.h"

namespace {

using live::LiveBattle;

// Fixture holding at most one virtual pad. Plug and Button change the pad and then step the
// battle, while Unplug and PushFocus leave the stepping to the test, so a check right after them
// would still see the old state.
class PadAndFocusPauseTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Without this hint SDL drops joystick events while the program has windows but none of
        // them holds the keyboard focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS), 0)
            << SDL_GetError();
    }
    static void TearDownTestSuite() {
        // SDL counts subsystem starts, so this takes back just the one made in SetUpTestSuite.
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
    }
    void TearDown() override {
        // A failed ASSERT leaves a test early with its pad still attached; pulling it out here
        // keeps it from being counted as a gamepad in the next test.
        if (pad != nullptr) Unplug();
    }

    // Attaches and opens a pad at rest, then steps three frames so the game can take the arrival
    // from the queue. An ASSERT failing in here returns from this helper alone, not from the test
    // that called it.
    void Plug(LiveBattle& battle) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // The full set of controller axes and buttons lets the SDL_CONTROLLER constants serve
        // directly as joystick indexes in the calls below.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Gamepad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        // A trigger at rest sits at the bottom of its axis; a raw value of 0 would read as half
        // pulled.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
        Frames(battle, 3);
    }
    void Unplug() {
        // The id has to be read while the joystick is still open. Detaching wants a device index,
        // which can shift as devices come and go, so the loop finds the current index by this id.
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        SDL_JoystickClose(pad);
        // Marks the pad as gone, so TearDown does not unplug it a second time.
        pad = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
    }
    void Button(LiveBattle& battle, int button, bool down) {
        SDL_JoystickSetVirtualButton(pad, button, down ? SDL_PRESSED : SDL_RELEASED);
        Frames(battle, 2);
    }
    // SDL reads its virtual pads when asked; the game's loop then takes the events it queued.
    static void Frames(LiveBattle& battle, int count) {
        for (int i = 0; i < count; ++i) {
            SDL_JoystickUpdate();
            battle.Step();
        }
    }
    // Queues the window event without stepping; the game learns of it at the battle's next frame.
    static void PushFocus(bool focused) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
    }
    // Null when the battle has no InterruptionPause or that has no notice; NoticeShown counts both
    // as not shown.
    static const platform::Text* Notice(LiveBattle& battle) {
        InterruptionPause* interruptions = battle.Find<InterruptionPause>();
        return interruptions != nullptr ? interruptions->notice.Get() : nullptr;
    }
    static bool NoticeShown(LiveBattle& battle) {
        const platform::Text* notice = Notice(battle);
        return notice != nullptr && notice->IsActiveAndEnabled();
    }
    static bool NoticeSays(LiveBattle& battle, const std::string& words) {
        // NoticeShown comes first because it also guards the dereference that follows.
        return NoticeShown(battle) && Notice(battle)->text.find(words) != std::string::npos;
    }

    // Open handle from Plug until Unplug, null otherwise.
    SDL_Joystick* pad = nullptr;
};

TEST_F(PadAndFocusPauseTest, APadPulledOutMidFightPausesWithEveryInputLetGoAndOnlyThePlayerResumes) {
    LiveBattle battle("xingzhe", 3, false, "pad-unplugged", [](app::Options& o, const live::fs::path& dir) {
        o.screenshot = (dir / "unused.png").string();  // an off-screen frame to look at
    });
    ASSERT_TRUE(battle.started);
    // The pause is to be tested in a running fight, so the opening has up to 10 s to finish.
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 10.0));
    UIManager* ui = battle.Find<UIManager>();
    ASSERT_NE(ui, nullptr);
    auto* input = battle.world().GetSystem<platform::InputSystem>();
    PlayerInputControl& controls = *battle.player()->inputControl;

    // Plugged in mid-fight, the pad drives the fighter at once.
    Plug(battle);
    ASSERT_EQ(input->DevicesOf(platform::DeviceLayout::Gamepad).size(), 1u);
    Button(battle, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    EXPECT_TRUE(controls.PlayerInput().Run().IsPressed());
    // The spells' modifier held, and the keyboard's run to the right too.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    // This press goes straight to the input system, so it is still held when the pad goes: losing
    // one device has to let go of the other's keys too.
    input->Press("<Keyboard>/d");
    Frames(battle, 3);
    // Shows that the run really was under way and unpaused; without this the zeros checked after
    // the unplugging would prove nothing.
    ASSERT_GT(controls.PlayerInput().Move().ReadValue<platform::Vec2>().x, 0.5f);
    ASSERT_FALSE(ui->paused());

    Unplug();
    Frames(battle, 2);
    EXPECT_TRUE(ui->paused());
    EXPECT_EQ(platform::Time::timeScale, 0.0f);
    EXPECT_TRUE(NoticeSays(battle, "手柄已断开"));
    // No release was sent for the shoulder button or for D, so these checks show that the
    // interruption itself cleared what was held.
    EXPECT_FALSE(controls.PlayerInput().Run().IsPressed());
    EXPECT_EQ(controls.PlayerInput().Move().ReadValue<platform::Vec2>(), platform::Vec2());
    EXPECT_FALSE(input->IsKeyPressed(platform::Key::D));
    EXPECT_FALSE(battle.player()->isRunning);

    auto* renderer = battle.world().GetSystem<platform::RenderSystem>();
    ASSERT_NE(renderer, nullptr);
    renderer->RenderFrame();
    // What is checked is that the picture could be saved, not what it shows.
    EXPECT_TRUE(renderer->SaveScreenshot(::testing::TempDir() + "pad-unplugged-pause.png"));

    // It stays paused, with the pad back too, until the player says go on.
    battle.StepSeconds(1.0);
    EXPECT_TRUE(ui->paused());
    Plug(battle);
    EXPECT_TRUE(ui->paused());
    EXPECT_TRUE(NoticeSays(battle, "手柄已重新连接"));
    // Press and release together take four frames, two in each Button call, before the resume is
    // checked.
    Button(battle, SDL_CONTROLLER_BUTTON_START, true);
    Button(battle, SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_FALSE(ui->paused());
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_FALSE(NoticeShown(battle));
}

// The counterpart of the test above: no button or axis of this pad was used before it went, so its
// loss is no reason to pause.
TEST_F(PadAndFocusPauseTest, AnIdlePadComingAndGoingStopsNothing) {
    LiveBattle battle("xingzhe", 3, false, "pad-idle");
    ASSERT_TRUE(battle.started);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 10.0));
    Plug(battle);
    Unplug();
    // Unplug does not step, so these frames give a wrong pause the time to appear before the
    // checks.
    Frames(battle, 3);
    EXPECT_FALSE(battle.Find<UIManager>()->paused());
    EXPECT_FALSE(NoticeShown(battle));
}

TEST_F(PadAndFocusPauseTest, LosingTheFocusPausesAndDucksTheSoundAndGettingItBackResumesNothing) {
    LiveBattle battle("xingzhe", 3, false, "focus-lost");
    ASSERT_TRUE(battle.started);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 10.0));
    UIManager* ui = battle.Find<UIManager>();
    ASSERT_NE(ui, nullptr);
    auto& mixer = battle.world().GetSystem<platform::AudioSystem>()->mixer();
    auto* input = battle.world().GetSystem<platform::InputSystem>();
    // Held on purpose and never released by the test, so Run reading false later comes from the
    // loss of focus.
    input->Press("<Keyboard>/shift");
    battle.Step(3);
    ASSERT_TRUE(battle.player()->inputControl->PlayerInput().Run().IsPressed());

    PushFocus(false);
    battle.Step(2);
    EXPECT_TRUE(ui->paused());
    EXPECT_TRUE(NoticeSays(battle, "后台"));
    EXPECT_FALSE(battle.player()->inputControl->PlayerInput().Run().IsPressed());
    // Nothing was stored for this battle, so ducking and pausing are the defaults. The expected
    // gain is taken from BackgroundGain rather than written here as a number.
    EXPECT_FLOAT_EQ(mixer.backgroundGain(), BackgroundGain(FocusLostSound::Duck));

    PushFocus(true);
    // A whole second leaves room for a late resume to show. The gain follows the focus back to 1,
    // while the pause waits for the player's key.
    battle.StepSeconds(1.0);
    EXPECT_TRUE(ui->paused());
    EXPECT_FLOAT_EQ(mixer.backgroundGain(), 1.0f);
    battle.Tap("<Keyboard>/p");
    EXPECT_FALSE(ui->paused());
    EXPECT_FALSE(NoticeShown(battle));
}

TEST_F(PadAndFocusPauseTest, WithPauseOnFocusLossOffTheFightGoesOnAndMutedMeansSilent) {
    // The choices are written to the battle's data directory during its setup, and saved and
    // closed there. Zero means off for the pause and Mute for the sound, the same values the
    // settings rows store in the last test.
    LiveBattle battle("xingzhe", 3, false, "focus-lost-off", [](app::Options&, const live::fs::path& dir) {
        platform::SettingsStore store;
        store.Open(dir);
        store.SetFloat(kPauseOnFocusLossKey, 0.0f);
        store.SetFloat(kFocusLostSoundKey, 0.0f);
        store.Save();
        store.Close();
    });
    ASSERT_TRUE(battle.started);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 10.0));
    PushFocus(false);
    battle.Step(2);
    EXPECT_FALSE(battle.Find<UIManager>()->paused());
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(battle.world().GetSystem<platform::AudioSystem>()->mixer().backgroundGain(), 0.0f);
    PushFocus(true);
    // Takes the event off SDL's queue, which the tests of this process share.
    battle.Step(1);
}

TEST_F(PadAndFocusPauseTest, TheSoundPagesRowsChooseWhatLosingTheFocusDoesForTheNextBattle) {
    LiveBattle run("xingzhe", 3, false, "focus-rows",
                   live::StartInMenu([](app::Options& o, const live::fs::path& dir) {
                       o.screenshot = (dir / "unused.png").string();
                   }));
    ASSERT_TRUE(run.started);
    // The menu's button may take some frames to appear, so it is waited for before the mouse goes
    // to it.
    ASSERT_TRUE(run.StepUntil([&] { return live::FindShown(run, "settings", "TitleMenu") != nullptr; }, 3.0));
    live::MousePress(run, "settings", "TitleMenu");
    run.StepSeconds(2.0);  // through the black, onto the first page: 声音
    ASSERT_NE(live::FindShown(run, "FocusRows", "SettingPanel"), nullptr);
    // The second name says which row is meant, as names like "off" say nothing about the setting
    // they belong to.
    live::MousePress(run, "off", "pauseOnFocusLoss");
    live::MousePress(run, "sound0", "focusLostSound");
    auto* renderer = run.world().GetSystem<platform::RenderSystem>();
    ASSERT_NE(renderer, nullptr);
    renderer->RenderFrame();
    EXPECT_TRUE(renderer->SaveScreenshot(::testing::TempDir() + "settings-sound-page.png"));
    // Reads the choice back through the running game's settings; the store opened below checks the
    // file separately.
    const FocusSettings chosen = StoredFocusSettings();
    EXPECT_FALSE(chosen.pauseOnFocusLoss);
    EXPECT_EQ(chosen.sound, FocusLostSound::Mute);
    // On disk at once, as the next start reads it.
    platform::SettingsStore disk;
    disk.Open(run.dataDir);
    // The fallback of -1 differs from the expected 0, so a key that was never written fails here
    // instead of passing as "off" or Mute.
    EXPECT_EQ(disk.GetFloat(kPauseOnFocusLossKey, -1.0f), 0.0f);
    EXPECT_EQ(disk.GetFloat(kFocusLostSoundKey, -1.0f), 0.0f);
}

}  // namespace
