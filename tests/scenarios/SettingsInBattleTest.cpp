// The 操作布局 and the ball set chosen in the settings, as the real battle uses them: the layout's
// row and controls on screen, the slot keys asking that row, and the queue spawning from the set.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LiveBattle.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "queue/ChosenBallPrefab.h"
#include "queue/MobileUIController.h"
#include "queue/Spawner.h"
#include "shell/CountManager.h"

namespace {

using live::LiveBattle;
namespace fs = std::filesystem;

// Puts one stored string into the data folder's settings before the game starts.
LiveBattle::Prepare Stored(std::string key, std::string value) {
    // Key and value are captured by copy because the returned function runs after Stored has
    // returned. It writes through a store of its own and closes it before the game starts on the
    // same folder.
    return [key, value](app::Options&, const fs::path& dataDir) {
        platform::SettingsStore store;
        store.Open(dataDir);
        store.SetString(key, value);
        store.Save();
        store.Close();
    };
}

// Gives null both when no object has the name and when the object has no Spawner, so callers
// assert the result before using it.
Spawner* Row(LiveBattle& battle, const char* name) {
    platform::Object* o = battle.world().FindByName(name);
    return o != nullptr ? o->GetComponent<Spawner>() : nullptr;
}

// Counts the balls really present: spawnedChildren can hold empty entries, so its size alone would
// not tell how full the row is.
int Balls(const Spawner& row) {
    int n = 0;
    for (const auto& ball : row.spawnedChildren)
        n += ball ? 1 : 0;
    return n;
}

TEST(SettingsInBattleTest, TheKeyboardLayoutShowsTheTenSlotRowAtTheTopCentreAndNoTouchControls) {
    LiveBattle battle("xingzhe", 3, false, "keyboard-layout",
                      [](app::Options& o, const fs::path&) { o.layout = "keyboard"; });
    ASSERT_TRUE(battle.started);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 10.0));
    Spawner* keyboard = Row(battle, "SkillQueue");
    Spawner* touch = Row(battle, "SkillQueueTouch");
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(keyboard->object().activeInHierarchy());
    EXPECT_FALSE(touch->object().activeInHierarchy());
    auto* mobile = battle.Find<MobileUIController>();
    ASSERT_NE(mobile, nullptr);
    // Goes over the addresses of the references so that an unset one is caught by the assert
    // before it is dereferenced, and the name printed tells which group was still showing.
    for (auto* group : {&mobile->operate_Btn, &mobile->mobileSkill_Btn, &mobile->mobilejoyStick,
                        &mobile->mobile_setting, &mobile->mobile_fashu_Btn}) {
        ASSERT_NE(group->Get(), nullptr);
        EXPECT_FALSE(group->Get()->activeInHierarchy()) << group->Get()->name;
    }
    EXPECT_EQ(keyboard->maxChildren, 10);
    // The row's centre is the screen's centre across and in its top third, under the boss's bar.
    auto* rect = keyboard->object().GetComponent<platform::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // Measured in screen coordinates with y growing downwards, so the top third is y below a third
    // of the height. On a 1920 by 1080 screen the centre would have to lie within 38.4 of x = 960,
    // and between 156.6 and 360 in y.
    const platform::Rect screen = rect->ScreenBounds();
    const platform::Vec2 size = platform::Canvas::ScreenSize();
    EXPECT_NEAR(screen.Center().x, size.x * 0.5f, size.x * 0.02f);
    EXPECT_GT(screen.Center().y, size.y * 0.145f);
    EXPECT_LT(screen.Center().y, size.y / 3.0f);
}

// The same key is tried in both layouts. In the ten-slot row it must raise the count of spent
// balls; in the eight-slot row it must change nothing.
TEST(SettingsInBattleTest, SlotKeyNineSpendsABallInTheKeyboardLayoutOnly) {
    for (const bool keyboardLayout : {true, false}) {
        SCOPED_TRACE(keyboardLayout ? "keyboard" : "touch");
        LiveBattle battle("xingzhe", 5, false, keyboardLayout ? "slot9-keyboard" : "slot9-touch",
                          [keyboardLayout](app::Options& o, const fs::path&) {
                              o.layout = keyboardLayout ? "keyboard" : "touch";
                          });
        ASSERT_TRUE(battle.started);
        ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 10.0));
        Spawner* row = Row(battle, keyboardLayout ? "SkillQueue" : "SkillQueueTouch");
        ASSERT_NE(row, nullptr);
        // The row has to be full before the key is pressed, or slot 9 might be empty and the
        // keyboard case would fail for want of a ball. The count is read only after this wait, so
        // the difference comes from the key press.
        ASSERT_TRUE(battle.StepUntil([&] { return Balls(*row) >= row->maxChildren; }, 60.0))
            << "the row fills while the fighter waits";
        const int before = battle.counts().ballCount;
        battle.Tap("<Keyboard>/9");
        battle.StepSeconds(0.5);
        if (keyboardLayout) {
            EXPECT_GT(battle.counts().ballCount, before) << "slot 9 of the ten-slot row is spent";
        } else {
            EXPECT_EQ(battle.counts().ballCount, before) << "the eight-slot row has no slot 9";
        }
    }
}

// Each case pairs a stored layout with a command line one. The command line wins when given, then
// a known stored value; with nothing stored, or an unknown word such as "mouse", the touch layout
// is used.
TEST(SettingsInBattleTest, TheStoredLayoutIsUsedAndTheCommandLineOverridesItForTheRun) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: nothing stored
        const char* layout;  // --layout, nullptr: none
        bool keyboard;
    };
    const Case cases[] = {
        {"nothing-stored", nullptr, nullptr, false},
        {"stored-keyboard", "keyboard", nullptr, true},
        {"stored-unknown", "mouse", nullptr, false},
        {"stored-keyboard-run-touch", "keyboard", "touch", false},
        {"stored-touch-run-keyboard", "touch", "keyboard", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiveBattle battle("xingzhe", 1, false, std::string("layout-") + c.name,
                          [&c](app::Options& o, const fs::path& dataDir) {
                              // The stored value is written first and the option set after it, so
                              // a case can carry both, as stored-keyboard-run-touch does: the file
                              // says keyboard and the run must still show touch.
                              if (c.stored != nullptr) Stored("ControlLayout", c.stored)(o, dataDir);
                              if (c.layout != nullptr) o.layout = c.layout;
                          });
        ASSERT_TRUE(battle.started);
        battle.Step(3);
        Spawner* keyboard = Row(battle, "SkillQueue");
        ASSERT_NE(keyboard, nullptr);
        EXPECT_EQ(keyboard->object().activeInHierarchy(), c.keyboard);
        // The control guide names the slot keys of the row in use, and only those.
        platform::Object* guide = battle.world().FindByName("GuidePanel");
        ASSERT_NE(guide, nullptr);
        std::set<std::string> texts;
        for (const platform::Text* t : guide->GetComponentsInChildren<platform::Text>(true))
            texts.insert(t->text);
        // Exactly one of the two labels must be present. The keyboard row needs ten keys, with 0
        // after 9, and the touch row only 1 to 8.
        EXPECT_EQ(texts.count("1 – 9、0"), c.keyboard ? 1u : 0u);
        EXPECT_EQ(texts.count("1 – 8"), c.keyboard ? 0u : 1u);
        // The run's override is not stored; an unknown stored value stays as it was.
        auto& store = platform::SettingsStore::Instance();
        // With nothing stored the key must still be absent after the start, so neither the default
        // layout nor the one from --layout may be written to the settings.
        EXPECT_EQ(store.HasKey("ControlLayout"), c.stored != nullptr);
        if (c.stored != nullptr) {
            EXPECT_EQ(store.GetString("ControlLayout"), c.stored);
        }
    }
}

// The kinds a queue spawned over a stretch of battle.
std::set<std::string> SpawnedKinds(LiveBattle& battle, Spawner& row, double seconds) {
    // The row is looked at after every step, since a ball may be gone again by the end of the
    // stretch. A ball seen in many frames adds its tag just once because this is a set.
    std::set<std::string> kinds;
    const double end = battle.now() + seconds;
    while (battle.now() < end) {
        battle.Step();
        for (const auto& ball : row.spawnedChildren) {
            if (ball) kinds.insert(ball->tag);
        }
    }
    return kinds;
}

// Starts a battle for each stored ball set, collects the tags seen in the row, and checks which
// technique balls came and what the settings hold afterwards.
TEST(SettingsInBattleTest, TheBattleQueueSpawnsFromTheStoredBallSet) {
    struct Case {
        const char* name;
        const char* stored;     // nullptr: first launch
        const char* technique;  // the only technique ball expected, nullptr: all three
        const char* storedAfter;
    };
    // Unlike the layout, a missing ball set is filled in: the first launch stores 三棍合一. An unknown
    // value such as "abc" also gives all three techniques but is left as it was.
    const Case cases[] = {
        {"first-launch", nullptr, nullptr, "三棍合一"},
        {"jab-only", "全戳棍", "jab", "全戳棍"},
        {"slash-only", "全劈棍", "slash", "全劈棍"},
        {"unknown-kept", "abc", nullptr, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiveBattle battle("xingzhe", 7, false, std::string("ballset-") + c.name,
                          [&c](app::Options& o, const fs::path& dataDir) {
                              if (c.stored != nullptr)
                                  Stored("current_chosen_skill_prefab", c.stored)(o, dataDir);
                          });
        ASSERT_TRUE(battle.started);
        ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 10.0));
        Spawner* row = Row(battle, "SkillQueueTouch");
        ASSERT_NE(row, nullptr);
        // The stretch must be long enough for all three techniques to turn up when all are
        // allowed; shortening it, or changing the seed, could make a kind look missing.
        const std::set<std::string> kinds = SpawnedKinds(battle, *row, 40.0);
        for (const char* technique : {"slash", "stand", "jab"}) {
            // With "jab" as the only technique, slash and stand must be absent and jab present;
            // with nullptr all three must be present. Other tags in the set are not checked.
            const bool expected = c.technique == nullptr || std::string(technique) == c.technique;
            EXPECT_EQ(kinds.count(technique) == 1, expected) << technique;
        }
        EXPECT_EQ(platform::SettingsStore::Instance().GetString("current_chosen_skill_prefab"),
                  c.storedAfter);
        // Saved at once: a fresh read of the file holds it too.
        platform::SettingsStore onDisk;
        onDisk.Open(battle.dataDir);
        EXPECT_EQ(onDisk.GetString("current_chosen_skill_prefab"), c.storedAfter);
    }
}

}  // namespace
