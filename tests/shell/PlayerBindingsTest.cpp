// The player's own bindings: changed, swapped, stored, read back by the next start, reset; bad
// stored entries ignored; live definitions following every change at once.
#include "shell/PlayerBindings.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/SettingsStore.h"
#include "platform/input/InputTestSupport.h"
#include "shell/PlayerInputControl.h"

namespace platform::testing {
namespace {

class PlayerBindingsTest : public SdlInputTest {
  protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        std::filesystem::remove_all(dir);
        store.Open(dir);
    }
    void TearDown() override {
        store.Close();
        std::filesystem::remove_all(dir);
        SdlInputTest::TearDown();
    }
    // Closes the store and opens it again from the file, as the next start does.
    void Restart() {
        store.Close();
        store.Open(dir);
    }
    static int Row(std::string_view action, std::string_view part = {}) {
        const int row = FindRebindRow(action, part);
        EXPECT_GE(row, 0) << action;
        return row;
    }
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("qitian-bindings-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    SettingsStore& store = SettingsStore::Instance();
    LogCapture lines;
};

constexpr auto K = BindingDevice::Keyboard;
constexpr auto G = BindingDevice::Gamepad;

TEST_F(PlayerBindingsTest, BindSwapStoreReloadAndReset) {
    const int jump = Row("Jump"), attack = Row("NormalAttack"), evade = Row("Evade");
    ASSERT_TRUE(BindingsAreDefault());
    EXPECT_EQ(BoundPath(jump, K), "<Keyboard>/w");

    // A free key: bound, nothing else moves.
    RebindOutcome bound = Rebind(jump, K, "<Keyboard>/k");
    EXPECT_EQ(bound.kind, RebindOutcome::Kind::Bound);
    EXPECT_EQ(BoundPath(jump, K), "<Keyboard>/k");
    EXPECT_EQ(BoundPath(attack, K), "<Keyboard>/j");

    // A key another action holds: the two swap.
    RebindOutcome swapped = Rebind(evade, K, "<Keyboard>/j");
    EXPECT_EQ(swapped.kind, RebindOutcome::Kind::Swapped);
    EXPECT_EQ(swapped.swappedRow, attack);
    EXPECT_EQ(BoundPath(evade, K), "<Keyboard>/j");
    EXPECT_EQ(BoundPath(attack, K), "<Keyboard>/space");
    EXPECT_EQ(BoundControlName("NormalAttack", K), "空格");

    // On the pad too, and the spells swap among themselves with their modifier kept.
    EXPECT_EQ(Rebind(Row("Fashu1"), G, "<Gamepad>/buttonNorth").kind, RebindOutcome::Kind::Swapped);
    EXPECT_EQ(BoundControlName("Fashu1", G), "右扳机 RT + 北键 Y");
    EXPECT_EQ(BoundControlName("Fashu2", G), "右扳机 RT + 西键 X");
    EXPECT_EQ(BoundPath(Row("Appel"), G), "<Gamepad>/buttonNorth") << "a plain button is not a spell's";

    // The next start reads the same bindings from the file.
    Restart();
    EXPECT_FALSE(BindingsAreDefault());
    EXPECT_EQ(BoundPath(jump, K), "<Keyboard>/k");
    EXPECT_EQ(BoundPath(evade, K), "<Keyboard>/j");
    EXPECT_EQ(BoundPath(attack, K), "<Keyboard>/space");
    EXPECT_EQ(BoundPath(Row("Fashu1"), G), "<Gamepad>/buttonNorth");
    EXPECT_EQ(BoundPath(Row("Fashu2"), G), "<Gamepad>/buttonWest");

    // Binding a row back to its own key leaves nothing stored for it.
    Rebind(jump, K, "<Keyboard>/w");
    EXPECT_EQ(store.GetString(kBindingOverridesKey).find("Jump@"), std::string::npos);

    ResetBindings();
    EXPECT_TRUE(BindingsAreDefault());
    EXPECT_FALSE(store.HasKey(kBindingOverridesKey));
    Restart();
    for (int r = 0; r < static_cast<int>(RebindRows().size()); ++r) {
        for (BindingDevice d : {K, G})
            EXPECT_EQ(BoundPath(r, d), DefaultPath(r, d)) << RebindRows()[static_cast<std::size_t>(r)].label;
    }
    EXPECT_THAT(lines.Count(LogLevel::Warning), 0);
}

TEST_F(PlayerBindingsTest, FixedKeysAndOtherDevicesAreRefusedAndChangeNothing) {
    struct Case {
        const char* action;
        BindingDevice device;
        const char* path;
    };
    const Case cases[] = {
        {"Jump", K, "<Keyboard>/escape"},
        {"Jump", K, "<Keyboard>/b"},
        {"Jump", K, "<Keyboard>/n"},
        {"Jump", K, "<Keyboard>/m"},
        {"Jump", K, "<Keyboard>/leftArrow"},
        {"Jump", K, "<Gamepad>/buttonSouth"},
        {"Jump", G, "<Keyboard>/k"},
        {"Jump", G, "<Gamepad>/rightTrigger"},
        {"Jump", G, "<Gamepad>/select"},
        {"Jump", G, "<Gamepad>/leftStick"},
        {"Flower", G, "<Gamepad>/buttonSouth"},
        {"Jump", K, "<Keyboard>/nope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.path);
        const RebindOutcome outcome = Rebind(Row(c.action), c.device, c.path);
        EXPECT_EQ(outcome.kind, RebindOutcome::Kind::Refused);
        EXPECT_FALSE(outcome.why.empty());
        EXPECT_TRUE(BindingsAreDefault());
    }
}

TEST_F(PlayerBindingsTest, StaleStoredEntriesAreIgnoredWithAWarningAndTheRestApply) {
    const char* stale[] = {
        "Fly@Keyboard=<Keyboard>/k",             // no such action
        "Jump@Keyboard=<Keyboard>/notAKey",      // names no control
        "Jump@Keyboard=<Gamepad>/buttonSouth",   // another device
        "Drink@Keyboard=<Keyboard>/escape",      // a fixed key
        "Flower@Gamepad=<Gamepad>/buttonSouth",  // the flourish has no pad binding
        "just some words",                       // not an entry
    };
    std::string raw;
    for (const char* s : stale)
        raw += std::string(s) + ";";
    raw += "Evade@Keyboard=<Keyboard>/k";
    store.SetString(kBindingOverridesKey, raw);

    PlayerInputControl controls;
    EXPECT_EQ(lines.Count(LogLevel::Warning), static_cast<int>(std::size(stale)));
    for (const char* s : stale)
        EXPECT_TRUE(lines.Contains(LogLevel::Warning, s)) << s;
    // A second definition does not warn again.
    PlayerInputControl another;
    EXPECT_EQ(lines.Count(LogLevel::Warning), static_cast<int>(std::size(stale)));

    // Input is sound: the good entry applies, the rest keep their own bindings.
    PhaseLog log;
    for (InputAction* a : controls.Actions())
        log.Listen(*a);
    controls.PlayerInput().Enable();
    Frame();
    log.Take();
    Key(SDL_SCANCODE_K, true);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Evade:started", "Evade:performed"}));
    Key(SDL_SCANCODE_K, false);
    log.Take();
    for (SDL_Scancode key : {SDL_SCANCODE_W, SDL_SCANCODE_R}) {
        Key(key, true);
        EXPECT_EQ(log.Take().size(), 2u) << SDL_GetScancodeName(key);
        Key(key, false);
        log.Take();
    }
    Key(SDL_SCANCODE_SPACE, true);
    EXPECT_THAT(log.Take(), ::testing::IsEmpty()) << "space is no longer Evade";
}

TEST_F(PlayerBindingsTest, DefinitionsInUseFollowAChangeAtOnceAndKeepTheModifierRule) {
    PlayerInputControl controls;
    PhaseLog log;
    for (InputAction* a : controls.Actions())
        log.Listen(*a);
    controls.PlayerInput().Enable();
    SDL_Joystick* pad = AttachPad();
    Frame();
    log.Take();

    Rebind(Row("NormalAttack"), K, "<Keyboard>/k");
    Key(SDL_SCANCODE_K, true);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"NormalAttack:started", "NormalAttack:performed"}));
    Key(SDL_SCANCODE_K, false);
    log.Take();
    Key(SDL_SCANCODE_J, true);
    EXPECT_THAT(log.Take(), ::testing::IsEmpty());
    Key(SDL_SCANCODE_J, false);

    // The spell on the left shoulder: with the trigger held it casts, alone it is still Drink's; west
    // with the trigger is no spell any more, only the attack it always was.
    EXPECT_EQ(Rebind(Row("Fashu1"), G, "<Gamepad>/leftShoulder").kind, RebindOutcome::Kind::Bound);
    struct Press {
        SDL_GameControllerButton button;
        bool withTrigger;
        std::string action;
    };
    const Press presses[] = {{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true, "Fashu1"},
                             {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false, "Drink"},
                             {SDL_CONTROLLER_BUTTON_X, true, "NormalAttack"}};
    for (const Press& p : presses) {
        SCOPED_TRACE(p.action);
        log.Take();
        if (p.withTrigger) PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
        PadButton(pad, p.button, true);
        EXPECT_EQ(log.Take(), (std::vector<std::string>{p.action + ":started", p.action + ":performed"}));
        PadButton(pad, p.button, false);
        PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    }
    log.Take();

    // 恢复默认 reaches it too.
    ResetBindings();
    Key(SDL_SCANCODE_J, true);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"NormalAttack:started", "NormalAttack:performed"}));
    Key(SDL_SCANCODE_J, false);
}

}  // namespace
}  // namespace platform::testing
