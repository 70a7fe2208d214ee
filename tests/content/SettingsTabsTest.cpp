// The three settings tabs built on a test canvas as the settings panel will hold them: what their
// buttons store, which one is marked, and how they look (pixels of the drawn frame).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/HudStyle.h"
#include "content/settings/BallSetTab.h"
#include "content/settings/ChoiceMarks.h"
#include "content/settings/DisplayTab.h"
#include "content/settings/LayoutChoice.h"
#include "platform/core/Assets.h"
#include "platform/core/SettingsStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "queue/ChosenBallPrefab.h"
#include "shell/ControlLayout.h"
#include "shell/DisplaySettings.h"
#include "support/TestWorld.h"

namespace {

using platform::Object;
using platform::Rgba8;

// The tests drive the tabs through their buttons' onClick and judge the result from three sides:
// the settings files read back by a second store, the objects under the tab's root, and the pixels
// of a drawn frame. The store is the process-wide instance, so SetUp opens it on a folder of the
// test's own before a tab is built, and TearDown closes it.
class SettingsTabsTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        // A folder left by an earlier run that ended early would bring stored values along, and
        // the first-launch checks need an empty store.
        std::filesystem::remove_all(dir);
        store.Open(dir);
        platform::RenderOptions options;
        // At half scale the 1300 by 860 page covers 650 by 430 pixels, so it fits the 960 by 540
        // frame and each of its pixels can be read.
        options.width = 960;  // half the reference resolution
        options.height = 540;
        std::string error;
        auto system = platform::RenderSystem::Create(world, options, error);
        // A fatal failure here leaves SetUp and makes gtest skip the test body, so the bodies can
        // use render and page without a null check.
        ASSERT_NE(system, nullptr) << error;
        render = &world.AddSystem(std::move(system));
        platform::Canvas::SetScreenSize(render->frameSize());
        Object& canvas = world.CreateObject("canvas");
        canvas.AddComponent<platform::Canvas>();
        // The settings panel's page, as the menu's panel will give it.
        page = &content::hud::Panel(canvas, "page", {0.5f, 0.5f}, {1300, 860});
    }
    void TearDown() override {
        // Closed before its folder goes, because the store outlives the fixture and would
        // otherwise stay open on a removed folder.
        store.Close();
        std::filesystem::remove_all(dir);
        platform::Assets::Clear();
    }
    // Opens a second store on the same folder, so it sees what has reached the files and not what
    // the shared instance merely holds in memory. A missing key reads as "(none)", which shows up
    // plainly in a failed comparison.
    std::string OnDisk(const char* key) {
        platform::SettingsStore fresh;
        fresh.Open(dir);
        return fresh.HasKey(key) ? fresh.GetString(key, "(number)") : "(none)";
    }
    // The fallback of -1 tells a key that was not written from a stored 0, since the display
    // values are 0 and 1.
    float OnDiskNumber(const char* key) {
        platform::SettingsStore fresh;
        fresh.Open(dir);
        return fresh.GetFloat(key, -1.0f);
    }
    // Pixels of a button's screen rectangle near the mark's bright gold.
    int GoldIn(const platform::Button& button) {
        // The bounds are cut to whole pixels with the far edge left out: x from 10.6 with width 20
        // reads columns 10 to 29.
        const platform::Rect r = button.GetComponent<platform::RectTransform>()->ScreenBounds();
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                const Rgba8 p = render->ReadPixel(x, y);
                // The differences of the three channels are summed and must stay under 40. A pixel
                // of E8 B9 3C is 8 + 18 + 38 = 64 away and does not count, though it is a yellow
                // too.
                n += (std::abs(p.r - 0xF0) + std::abs(p.g - 0xCB) + std::abs(p.b - 0x62) < 40) ? 1 : 0;
            }
        }
        return n;
    }
    // The marked button has its bar; the others have none of it.
    void ExpectMarked(const std::vector<platform::Button*>& buttons, std::size_t chosen) {
        // ReadPixel sees the last drawn frame, so a click made just before needs a new frame or
        // the old mark would be counted.
        render->RenderFrame();
        // The chosen index must lie within the list. Its count is compared with each other
        // button's plus 150, so gold-like pixels that all the buttons share cancel out.
        const int gold = GoldIn(*buttons[chosen]);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(i);
            if (i == chosen) continue;
            EXPECT_GT(gold, GoldIn(*buttons[i]) + 150) << "the chosen button shows its mark";
        }
    }
    // Null means either that nothing lies at the path or that the object there has no Button;
    // callers check before they use it.
    platform::Button* ButtonAt(Object& root, const std::string& path) {
        Object* o = root.FindChild(path);
        return o != nullptr ? o->GetComponent<platform::Button>() : nullptr;
    }

    // The process id and the test's name keep parallel runs and neighbouring tests out of each
    // other's folder. The name can be asked for here because gtest builds the fixture when the
    // test is already current.
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("qitian-settingstabs-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::SettingsStore& store = platform::SettingsStore::Instance();
    platform::RenderSystem* render = nullptr;
    Object* page = nullptr;
};

TEST_F(SettingsTabsTest, TheLayoutChoiceStoresAtOnceAndMarksTheChosenLayout) {
    // Stored before the tab is built, so the first mark has to come from the store and not from a
    // click.
    store.SetString("ControlLayout", "keyboard");
    const content::SettingsTabContent tab = content::BuildLayoutChoice(*page);
    ASSERT_NE(tab.root, nullptr);
    platform::Button* touch = ButtonAt(*tab.root, "touch");
    platform::Button* keyboard = ButtonAt(*tab.root, "keyboard");
    ASSERT_NE(touch, nullptr);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(tab.first, touch);
    Step();
    ExpectMarked({touch, keyboard}, 1);  // what is stored shows when the settings open
    render->SaveScreenshot(::testing::TempDir() + "qitian-tab-" + std::to_string(::getpid()) + "-layout.png");

    // Invoke runs the button's listeners directly, with no pointer input. No Step follows before
    // the file is read, so the click itself must have written the value.
    touch->onClick.Invoke();
    EXPECT_EQ(OnDisk("ControlLayout"), "touch");
    EXPECT_EQ(StoredControlLayout(), ControlLayout::Touch);
    ExpectMarked({touch, keyboard}, 0);
    keyboard->onClick.Invoke();
    EXPECT_EQ(OnDisk("ControlLayout"), "keyboard");
    ExpectMarked({touch, keyboard}, 1);
}

TEST_F(SettingsTabsTest, TheDisplayTabStoresEachValueAtOnceAndMarksIt) {
    const content::SettingsTabContent tab = content::BuildDisplayTab(*page);
    ASSERT_NE(tab.root, nullptr);
    platform::Button* fullOn = ButtonAt(*tab.root, "fullscreen/on");
    platform::Button* fullOff = ButtonAt(*tab.root, "fullscreen/off");
    platform::Button* vsyncOn = ButtonAt(*tab.root, "vsync/on");
    platform::Button* vsyncOff = ButtonAt(*tab.root, "vsync/off");
    ASSERT_TRUE(fullOn && fullOff && vsyncOn && vsyncOff);
    EXPECT_EQ(tab.first, fullOn);
    Step();
    // The second argument is a place in the list: 1 is the off button here, 0 the on button on the
    // next line.
    ExpectMarked({fullOn, fullOff}, 1);    // first start: windowed
    ExpectMarked({vsyncOn, vsyncOff}, 0);  // and vsync on

    fullOn->onClick.Invoke();
    vsyncOff->onClick.Invoke();
    EXPECT_EQ(OnDiskNumber("Fullscreen"), 1.0f);
    EXPECT_EQ(OnDiskNumber("VSync"), 0.0f);
    ExpectMarked({fullOn, fullOff}, 0);
    ExpectMarked({vsyncOn, vsyncOff}, 1);
    render->SaveScreenshot(::testing::TempDir() + "qitian-tab-" + std::to_string(::getpid()) +
                           "-display.png");
    // The off-screen frame has no window to change: the values are only stored.
    EXPECT_FALSE(render->fullscreen());
    fullOff->onClick.Invoke();
    EXPECT_EQ(OnDiskNumber("Fullscreen"), 0.0f);
}

TEST_F(SettingsTabsTest, TheDisplayTabSaysWhenTheCommandLineHoldsVSyncOff) {
    // The flag is not part of the fixture, so it is set before the tab is built and taken back
    // below, where later tests would otherwise still find it on.
    SetVSyncForcedOff(true);
    const content::SettingsTabContent tab = content::BuildDisplayTab(*page);
    Step();
    auto* note = tab.root->FindChild("vsyncNote")->GetComponent<platform::Text>();
    EXPECT_TRUE(note->enabled());
    SetVSyncForcedOff(false);
    // Hiding and showing the tab makes the note follow the changed flag; the tab is not rebuilt.
    tab.root->SetActive(false);
    tab.root->SetActive(true);
    EXPECT_FALSE(note->enabled());
}

TEST_F(SettingsTabsTest, TheBallSetTabChoosesSavesLabelsAndMarksTheSet) {
    const content::SettingsTabContent tab = content::BuildBallSetTab(*page);
    ASSERT_NE(tab.root, nullptr);
    std::vector<platform::Button*> sets;
    // Object names count from 1 and the vector from 0, so button 3 in the cases below is "set4".
    for (int i = 1; i <= 4; ++i) {
        sets.push_back(ButtonAt(*tab.root, "set" + std::to_string(i)));
        ASSERT_NE(sets.back(), nullptr);
    }
    EXPECT_EQ(tab.first, sets[0]);
    auto* label = tab.root->FindChild("chosenSet")->GetComponent<platform::Text>();
    Step();
    // First launch: the reload writes the mixed set, the label and the mark show it.
    EXPECT_EQ(OnDisk("current_chosen_skill_prefab"), "三棍合一");
    EXPECT_EQ(label->text, "三棍合一");
    ExpectMarked(sets, 0);

    struct Case {
        std::size_t button;
        Prefab prefab;
        const char* name;
    };
    // The first set is already chosen at the start, so the order 3, 1, 2, 0 makes each click a
    // real change. A click that did nothing would leave the previous name and mark and fail.
    const Case cases[] = {{3, Prefab::prefab4, "全戳棍"},
                          {1, Prefab::prefab2, "全劈棍"},
                          {2, Prefab::prefab3, "全立棍"},
                          {0, Prefab::prefab1, "三棍合一"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sets[c.button]->onClick.Invoke();
        EXPECT_EQ(ChosenBallPrefab::Asset().currentPrefab, c.prefab);
        EXPECT_EQ(OnDisk("current_chosen_skill_prefab"), c.name);
        EXPECT_EQ(label->text, c.name);
        ExpectMarked(sets, c.button);
        // This is the card's own label, separate from the chosenSet label above, so the two texts
        // must agree.
        EXPECT_EQ(sets[c.button]->object().FindChild("label")->GetComponent<platform::Text>()->text, c.name);
    }
    sets[3]->onClick.Invoke();
    Step();
    render->RenderFrame();
    render->SaveScreenshot(::testing::TempDir() + "qitian-tab-" + std::to_string(::getpid()) +
                           "-ballset.png");
    // Each card shows three balls: the slash red, stand blue and jab green of the battle's row.
    const auto countNear = [&](const platform::Button& b, Rgba8 want) {
        const platform::Rect r = b.GetComponent<platform::RectTransform>()->ScreenBounds();
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                const Rgba8 p = render->ReadPixel(x, y);
                // Red, blue and green lie at least 185 apart by this sum (blue to green: 14 + 53 +
                // 118). That is more than twice the limit of 60, so no pixel can count for two of
                // them.
                n += (std::abs(p.r - want.r) + std::abs(p.g - want.g) + std::abs(p.b - want.b) < 60) ? 1 : 0;
            }
        return n;
    };
    const Rgba8 red{0xE0, 0x47, 0x3A, 255}, blue{0x3E, 0x8F, 0xE0, 255}, green{0x4C, 0xC4, 0x6A, 255};
    // One ball of a colour must give over 20 pixels. The cards below hold three of one kind, hence
    // over 60, and under 10 of a colour they do not use.
    EXPECT_GT(countNear(*sets[0], red), 20);
    EXPECT_GT(countNear(*sets[0], blue), 20);
    EXPECT_GT(countNear(*sets[0], green), 20);
    EXPECT_GT(countNear(*sets[1], red), 60);
    EXPECT_LT(countNear(*sets[1], green), 10);
    EXPECT_GT(countNear(*sets[2], blue), 60);
    EXPECT_LT(countNear(*sets[2], red), 10);
    EXPECT_GT(countNear(*sets[3], green), 60);
    EXPECT_LT(countNear(*sets[3], blue), 10);
}

}  // namespace
