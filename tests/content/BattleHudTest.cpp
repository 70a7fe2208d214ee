// The battle HUD as a player sees it in a 1280 x 720 frame (two thirds of the reference layout):
// bars, timer, queue row and touch buttons where the layout puts them, panels hidden at start and
// drawn over the HUD when shown. Screenshots go to the test temp dir.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/BattleHud.h"
#include "content/BattlePanelGuard.h"
#include "content/HudStyle.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/FashuSkill.h"
#include "presentation/EnemyStatBar.h"
#include "presentation/PlayerStatBar.h"
#include "queue/MobileUIController.h"
#include "queue/SkillQueueUser.h"
#include "queue/Spawner.h"
#include "queue/TouchAreaController.h"
#include "queue/TouchStatus.h"
#include "support/QueueUserStandIn.h"
#include "support/TestWorld.h"
#include "ui/BattleLoseEffect.h"
#include "ui/BattleWinFont.h"
#include "ui/GameOver.h"
#include "ui/PrepareToFight.h"

namespace {

using platform::Object;
using platform::Rgba8;

using platform::testing::QueueUserStandIn;

// Two thirds: canvas x 960 becomes pixel 640, the middle of the frame.
constexpr float kScale = 720.0f / 1080.0f;  // pixels per canvas unit

class BattleHudTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::RenderOptions options;
        options.width = 1280;
        options.height = 720;
        options.background = platform::Color::Hex(0x6A5A50);  // a mid-tone arena stand-in
        std::string error;
        auto system = platform::RenderSystem::Create(world, options, error);
        ASSERT_NE(system, nullptr) << error;
        render = &world.AddSystem(std::move(system));
        // Set before the build, so that the HUD is laid out for the size of the frame that the
        // tests sample.
        platform::Canvas::SetScreenSize(render->frameSize());
        content::BattleHudOptions hudOptions;
        hudOptions.queueUser = &user;
        world.BeginBuild();
        hud = content::BuildBattleHud(hudOptions);
        world.EndBuild();
        // As the battle UI manager does on creation: the touch layout is the one in use.
        hud.keyboardQueueRow->SetActive(false);
        hud.keyboardSpellIcons->SetActive(false);
    }
    // The time scale is shared by the whole process, so a value left behind by one test would
    // change the speed of the next.
    void TearDown() override { platform::Time::timeScale = 1.0f; }

    // Cuts the fraction off: canvas 118 is 78.67 pixels and reads row 78.
    static int Px(float canvasUnits) { return static_cast<int>(canvasUnits * kScale); }
    // Adds up the differences of the three colour channels and ignores alpha, so the result runs
    // from 0 to 765. A limit of 40 lets each channel be off by 13.
    static int Diff(Rgba8 a, Rgba8 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // A sum too, not an average: 120 stands for about 40 per channel.
    static int Brightness(Rgba8 p) { return p.r + p.g + p.b; }
    Rgba8 At(float x, float y) { return render->ReadPixel(Px(x), Px(y)); }
    // Pixels of a box (canvas units, centre and half size) near a colour.
    int Near(float cx, float cy, float half, Rgba8 want, int tolerance = 60) {
        // The result is a count of pixels, not of canvas units, and both edges of the box are
        // included. A half size of 30 around 960 reads columns 620 to 660, which is 41 pixels
        // across. The box has to lie inside the frame.
        int n = 0;
        for (int y = Px(cy - half); y <= Px(cy + half); ++y)
            for (int x = Px(cx - half); x <= Px(cx + half); ++x)
                n += Diff(render->ReadPixel(x, y), want) < tolerance ? 1 : 0;
        return n;
    }
    static Rgba8 Of(platform::Color c) {
        // Expects channels from 0 to 1. They are cut rather than rounded, so one may come out a
        // level below what was painted; the tolerances in the comparisons leave room for that.
        return {static_cast<std::uint8_t>(c.r * 255), static_cast<std::uint8_t>(c.g * 255),
                static_cast<std::uint8_t>(c.b * 255), 255};
    }
    // The centre of an object's rectangle in canvas units.
    static platform::Vec2 CentreOf(Object& o) {
        const platform::Rect r = o.GetComponent<platform::RectTransform>()->ScreenBounds();
        return {(r.x + r.width * 0.5f) / kScale, (r.y + r.height * 0.5f) / kScale};
    }
    void Save(const std::string& name) { render->SaveScreenshot(::testing::TempDir() + name); }

    QueueUserStandIn user;
    platform::RenderSystem* render = nullptr;
    content::BattleHud hud;
};

// The wiring is checked by identity. The touch status and the countdown have to point at the very
// pause panel that the tests open, since an equal but separate object would never tell them that
// it was opened.
TEST_F(BattleHudTest, EveryComponentIsBuiltAndWiredToItsPieces) {
    ASSERT_NE(hud.canvas, nullptr);
    ASSERT_NE(hud.enemyStatBar, nullptr);
    EXPECT_TRUE(hud.enemyStatBar->healthImage && hud.enemyStatBar->healthDelayImage);
    ASSERT_NE(hud.playerStatBar, nullptr);
    EXPECT_TRUE(hud.playerStatBar->healthImage && hud.playerStatBar->healthDelayImageGreen &&
                hud.playerStatBar->drinkVolume);
    ASSERT_NE(hud.keyboardQueue, nullptr);
    ASSERT_NE(hud.touchQueue, nullptr);
    EXPECT_EQ(hud.touchQueue->character, &user);
    EXPECT_EQ(hud.keyboardQueue->character, &user);
    ASSERT_NE(hud.fashuSkill, nullptr);
    EXPECT_EQ(hud.fashuSkill->Mask1_Mobile.Get(), hud.touch.spell1Mask);
    EXPECT_EQ(hud.fashuSkill->Mask2_Windows.Get(), hud.keyboardSpell2Mask);
    ASSERT_NE(hud.touch.controller, nullptr);
    EXPECT_EQ(hud.touch.controller->mobileSkill_Btn.Get(), hud.touch.slotButtons);
    for (TouchAreaController* slot : hud.touch.slots)
        EXPECT_NE(slot, nullptr);
    EXPECT_EQ(hud.touchStatus->pausePanel.Get(), hud.pause.panel);
    EXPECT_EQ(hud.touchStatus->guidePanel.Get(), hud.guide.panel);
    EXPECT_EQ(hud.countdown->pausePanel.Get(), hud.pause.panel);
    EXPECT_EQ(hud.gameOver->record.Get(), hud.result.panel);
    EXPECT_EQ(hud.gameOver->gameWinCanvasGroup.Get(), hud.winPanel.group);
    EXPECT_TRUE(hud.countdown->three && hud.countdown->two && hud.countdown->one && hud.countdown->fight &&
                hud.countdown->backGround);
    EXPECT_TRUE(hud.victory->de && hud.victory->sheng && hud.victory->bossName && hud.victory->information);
    EXPECT_TRUE(hud.defeat->fadePanel && hud.defeat->gameOverImage);
    // The countdown pictures are painted, not blank: the 3 has ink and paper (there by the first
    // off-screen frame that shows it; the workers paint it).
    hud.countdown->three->SetEnabled(true);
    Step();
    ASSERT_NE(hud.countdown->three->sprite, nullptr);
    const platform::Texture& three = *hud.countdown->three->sprite->texture;
    // Channels run from 0 to 1 here, so two fully bright samples would add up to 2.0. Below 1.9 at
    // least one of the two has to be darker than 0.95.
    EXPECT_LT(three.GetPixel(three.width() / 2 - 40, three.height() / 2).r + three.GetPixel(256, 256).r, 1.9f)
        << "dark strokes at the middle of the 3";
    EXPECT_GT(three.GetPixel(three.width() / 2, 90).a, 0.5f) << "the paper splash";
    EXPECT_EQ(three.GetPixel(2, 2).a, 0.0f) << "clear corners";
}

TEST_F(BattleHudTest, PanelsAndPicturesStartHidden) {
    Step();
    EXPECT_FALSE(hud.pause.panel->activeInHierarchy());
    EXPECT_FALSE(hud.guide.panel->activeInHierarchy());
    EXPECT_FALSE(hud.result.panel->activeInHierarchy());
    EXPECT_FALSE(hud.winPanel.panel->activeInHierarchy());
    EXPECT_FALSE(hud.losePanel.panel->activeInHierarchy());
    EXPECT_EQ(hud.losePanel.group->alpha, 0.0f);
    EXPECT_FALSE(hud.losePanel.group->interactable);
    // activeSelf reads the object's own switch. activeInHierarchy would also be false under a
    // hidden parent and so could not show that this switch is off.
    EXPECT_FALSE(hud.result.newRecord->activeSelf());
    EXPECT_FALSE(hud.countdown->three->enabled());
    EXPECT_FALSE(hud.countdown->fight->enabled());
    EXPECT_FALSE(hud.victory->de->enabled());
    EXPECT_FALSE(hud.victory->sheng->enabled());
    EXPECT_FALSE(hud.victory->bossName->activeSelf());
    EXPECT_FALSE(hud.defeat->fadePanel->enabled());
    EXPECT_FALSE(hud.defeat->gameOverImage->enabled());
    EXPECT_TRUE(hud.touchStatus->battleCanTouch) << "nothing open: the battle controls take touches";
}

TEST_F(BattleHudTest, BarsTimerQueueAndTouchButtonsDrawWhereTheLayoutSays) {
    hud.timerText->text = "01:15:500";
    Step();
    // Both bars take health as a share of the whole. The HUD has stepped once before this, and
    // just one step follows, so the trailing bar is caught while it still lags behind.
    hud.enemyStatBar->OnHealthChange(0.5f);
    hud.playerStatBar->OnHealthChange(0.4f);
    Step();
    Save("hud.png");

    // Boss bar, top centre (960 x 26 at y 118): health left of the half, the trailing bar right.
    EXPECT_LT(Diff(At(700, 118), Of(content::hud::kBossHealth)), 40);
    // The bar spans x 480 to 1440, so half health ends at 960. 700 lies inside the health fill,
    // and 1200 in the stretch that only the trailing bar still covers.
    EXPECT_LT(Diff(At(1200, 118), Of(content::hud::kBossTrail)), 40);
    EXPECT_GT(Near(960, 46, 40, Of(content::hud::kCream)), 20) << "the boss's name over the bar";
    // Player bar, bottom left (600 x 26 from x 58 at y 982), down to 0.4; the drink gauge full.
    EXPECT_LT(Diff(At(150, 982), Of(content::hud::kPlayerHealth)), 40);
    // 0.4 of 600 is 240, so the fill ends at x 298. The sample at 150 is inside it and this one
    // well beyond.
    EXPECT_GT(Diff(At(450, 982), Of(content::hud::kPlayerHealth)), 150) << "lost health is not red";
    EXPECT_LT(Diff(At(300, 1026), Of(content::hud::kDrink)), 40);
    // Timer, top right.
    EXPECT_GT(Near(1742, 68, 60, Of(content::hud::kCream)), 40) << "the time's digits";
    // The touch queue's first ball sits in slot button 1.
    ASSERT_FALSE(hud.touchQueue->spawnedChildren.empty());
    // The position is in screen pixels, as ScreenBounds is, and is divided by the scale to compare
    // it with the slot. front() needs the check for an empty list just above.
    const platform::Vec2 ball = hud.touchQueue->spawnedChildren.front()->transform.position() / kScale;
    const platform::Vec2 slot1 = CentreOf(hud.touch.slots[0]->object());
    EXPECT_NEAR(ball.x, slot1.x, 2.0f);
    // As y grows downwards, minus 18 puts the ball above the centre of the button.
    EXPECT_NEAR(ball.y, slot1.y - 18.0f, 2.0f);
    // The test does not fix which kind of ball comes first, so the counts for five colours are
    // added together and only the total has to pass 30.
    EXPECT_GT(Near(ball.x, ball.y, 30, Of(content::hud::kGold), 90) +
                  Near(ball.x, ball.y, 30, Rgba8{0xE0, 0x47, 0x3A, 255}) +
                  Near(ball.x, ball.y, 30, Rgba8{0x3E, 0x8F, 0xE0, 255}) +
                  Near(ball.x, ball.y, 30, Rgba8{0x4C, 0xC4, 0x6A, 255}) +
                  Near(ball.x, ball.y, 30, Rgba8{0x9A, 0x9A, 0x94, 255}),
              30)
        << "a ball of some kind draws there";
    // Slot buttons run leftwards 140 apart.
    EXPECT_NEAR(CentreOf(hud.touch.slots[7]->object()).x, slot1.x - 7 * 140.0f, 2.0f);
    // Action buttons at the right thumb: attack (1710, 880) with gold rim and dark disc.
    EXPECT_NEAR(CentreOf(hud.touch.attack->object()).x, 1710.0f, 2.0f);
    EXPECT_NEAR(CentreOf(hud.touch.attack->object()).y, 880.0f, 2.0f);
    EXPECT_LT(Diff(At(1710 + 107, 880), Of(content::hud::kGold)), 60) << "rim";
    // 70 to the left and 60 down is about 92 units from the centre: inside the rim at 107, yet
    // outside the box of 40 where the character is looked for.
    EXPECT_LT(Brightness(At(1710 - 70, 880 + 60)), 120) << "disc";
    EXPECT_GT(Near(1710, 880, 40, Of(content::hud::kCream)), 30) << "攻";
    // The movement pads at the left thumb, above the player bar.
    EXPECT_NEAR(CentreOf(hud.touch.walkLeft->object()).x, 300.0f, 2.0f);
    EXPECT_NEAR(CentreOf(hud.touch.walkLeft->object()).y, 830.0f, 2.0f);
    EXPECT_GT(Near(300, 824, 20, Of(content::hud::kCream)), 40) << "the walk arrow";
    // Everything thumb-sized: at least 130 canvas units.
    for (TouchAreaController* a :
         {hud.touch.jump, hud.touch.evade, hud.touch.appel, hud.touch.drink, hud.touch.spell1,
          hud.touch.spell2, hud.touch.runLeft, hud.touch.slots[3]}) {
        const platform::Rect r = a->object().GetComponent<platform::RectTransform>()->ScreenBounds();
        // One unit below the 130 of the rule, as room for rounding.
        EXPECT_GE(r.width / kScale, 129.0f) << a->object().name;
        EXPECT_GE(r.height / kScale, 129.0f) << a->object().name;
    }
}

TEST_F(BattleHudTest, TheSpellMaskSweepsOverItsButton) {
    Step();
    const platform::Vec2 c = CentreOf(hud.touch.spell1->object());
    // The same two points are read before and after, on opposite sides of the centre. The button's
    // own picture is therefore in both sums, and the drop comes from the mask.
    const int ready = Brightness(At(c.x - 40, c.y - 40)) + Brightness(At(c.x + 40, c.y + 40));
    hud.fashuSkill->CoolDown(1);
    Step();
    const int cooling = Brightness(At(c.x - 40, c.y - 40)) + Brightness(At(c.x + 40, c.y + 40));
    // Only one step has passed since the cooldown began, so the mask is still almost full.
    EXPECT_GT(hud.touch.spell1Mask->fillAmount(), 0.9f);
    EXPECT_LT(cooling, ready) << "the mask darkens the disc while it cools down";
}

TEST_F(BattleHudTest, AMousePressOnATouchButtonActsLikeAFingerButNotWhilePaused) {
    Step();
    int presses = 0, releases = 0;
    hud.touch.jump->touchEvent.AddListener([&] { ++presses; });
    hud.touch.jump->canceltouchEvent.AddListener([&] { ++releases; });
    // The handlers are called directly, without an event system. What the test counts are the
    // events the touch area sends on, so a press has to pass through both components to be seen.
    auto* mouse = hud.touch.jump->object().GetComponent<content::MousePress>();
    ASSERT_NE(mouse, nullptr);
    platform::PointerEventData down;
    down.pointerId = platform::kMousePointerId;
    mouse->OnPointerDown(down);
    mouse->OnPointerUp(down);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    platform::PointerEventData finger;
    // Pointer 0 is a finger, which the touch area handles by itself. If MousePress passed it on as
    // well, one tap would count twice.
    finger.pointerId = 0;
    mouse->OnPointerDown(finger);
    EXPECT_EQ(presses, 1) << "fingers are the touch area's own business";

    hud.pause.panel->SetActive(true);
    // Gives the touch status a frame in which to see the open panel before the next press is sent.
    Step();
    EXPECT_FALSE(hud.touchStatus->battleCanTouch);
    mouse->OnPointerDown(down);
    EXPECT_EQ(presses, 1) << "no battle touches under the pause panel";
}

TEST_F(BattleHudTest, ThePausePanelDrawsOverTheHud) {
    Step();
    // Both points are read before the panel opens, because the checks below compare against these
    // values and not against fixed colours.
    const Rgba8 attackBefore = At(1710 + 107, 880);
    const Rgba8 centreBefore = At(960, 540);
    hud.pause.panel->SetActive(true);
    Step();
    Save("pause.png");
    EXPECT_LT(Brightness(At(1710 + 107, 880)), Brightness(attackBefore) - 60) << "the HUD dims under it";
    EXPECT_LT(Brightness(At(960 + 300, 540)), Brightness(centreBefore) / 2) << "the dark panel body";
    EXPECT_GT(Near(960 - 320 + 8, 540, 3, Of(content::hud::kGold)), 0) << "its gold line";
    EXPECT_GT(Near(960, 80 + 140, 30, Of(content::hud::kGoldBright)), 30) << "暂停";
    EXPECT_GT(Near(960, 140 + 205, 30, Of(content::hud::kCream)), 30) << "继续";
    // The volume bar starts at x 730 and is 460 wide, so at 0.8 its fill ends at 1098. The sample
    // is taken 40 units before that end, at 1058.
    EXPECT_LT(Diff(At(960 - 230 + 0.8f * 460 - 40, 140 + 470), Of(content::hud::kGold)), 60)
        << "the volume fill at 0.8";

    // The pause panel is closed before the guide opens, so the colours found next belong to the
    // guide alone.
    hud.pause.panel->SetActive(false);
    hud.guide.panel->SetActive(true);
    Step();
    Save("guide.png");
    EXPECT_GT(Near(960, 130, 60, Of(content::hud::kGoldBright)), 60) << "操作说明";
    EXPECT_GT(Near(960 - 390, 540 - 330, 40, Of(content::hud::kGoldBright)), 30) << "键盘";
    EXPECT_GT(Near(960 + 390, 540 - 330, 40, Of(content::hud::kGoldBright)), 30) << "手柄";
    EXPECT_TRUE(hud.touchStatus->UICanTouch);
}

TEST_F(BattleHudTest, TheCountdownVictoryAndEndPicturesDrawLargeAtTheCentre) {
    Step();
    // Cream pixels that are there before a countdown picture is shown. The paper has to add more
    // than 2000 to them, in a box of 161 by 161 pixels, about 25,900.
    const int plain = Near(960, 500, 120, Of(content::hud::kCream));
    hud.countdown->SwitchImage(3);
    Step();
    Save("countdown-3.png");
    EXPECT_GT(Near(960, 500, 120, Of(content::hud::kCream)), plain + 2000) << "the paper splash of the 3";
    EXPECT_GT(Near(960, 500, 60, Rgba8{0x15, 0x15, 0x15, 255}, 40), 300) << "the ink of the 3";
    hud.countdown->SwitchImage(0);
    Step();
    Save("countdown-fight.png");
    EXPECT_GT(Near(960, 500, 80, Of(content::hud::kVermilion), 70), 300) << "战 in red ink";
    hud.countdown->SwitchImage(4);

    hud.victory->SetupBattlewinFont();
    Step();
    Save("victory.png");
    EXPECT_GT(Near(960 - 230, 430, 120, Of(content::hud::kGoldBright), 80), 800) << "得";
    EXPECT_GT(Near(960 + 230, 430, 120, Of(content::hud::kGoldBright), 80), 800) << "胜";
    // Time goes back to normal speed and the victory pictures are switched off by hand, so that
    // neither carries over into the result and defeat frames.
    platform::Time::timeScale = 1.0f;
    hud.victory->de->SetEnabled(false);
    hud.victory->sheng->SetEnabled(false);
    hud.victory->bossName->SetActive(false);
    hud.victory->information->SetActive(false);

    hud.result.panel->SetActive(true);
    hud.result.ballCount->text = "42";
    hud.result.time->text = "01:15:500";
    hud.result.newRecord->SetActive(true);
    Step();
    Save("result.png");
    EXPECT_GT(Near(960, 540 - 480 + 70, 40, Of(content::hud::kGoldBright)), 40) << "战斗统计";
    hud.result.panel->SetActive(false);

    hud.losePanel.panel->SetActive(true);
    // The lose panel starts at alpha 0, so making it active would not be enough to show it. The
    // test sets the end values of the fade itself instead of waiting for it.
    hud.losePanel.group->alpha = 1.0f;
    hud.defeat->fadePanel->SetEnabled(true);
    hud.defeat->fadePanel->color = platform::Color::Black();
    hud.defeat->gameOverImage->SetEnabled(true);
    Step();
    Save("defeat.png");
    EXPECT_GT(Near(960, 540 + 270 - 200 + 80, 40, Of(content::hud::kVermilion), 70), 60) << "败北";
    EXPECT_GT(Near(960, 540 - 250, 120, Of(content::hud::kVermilion), 70), 1000) << "the big 败";
    EXPECT_LT(Brightness(At(100, 100)), 20) << "black fade over the arena";
}

// What a player sees of the HUD where the balls and the touch buttons are: the probe points.
std::vector<platform::Vec2> HudProbes(content::BattleHud& hud) {
    std::vector<platform::Vec2> probes;
    for (const auto& ball : hud.touchQueue->spawnedChildren) {
        // The list can hold empty entries, which have no position to probe.
        if (ball) probes.push_back(ball->transform.position() / kScale);
    }
    for (TouchAreaController* a : {hud.touch.attack, hud.touch.jump, hud.touch.evade, hud.touch.appel,
                                   hud.touch.drink, hud.touch.spell1, hud.touch.spell2, hud.touch.walkLeft,
                                   hud.touch.walkRight, hud.touch.runLeft, hud.touch.runRight}) {
        const platform::Rect r = a->object().GetComponent<platform::RectTransform>()->ScreenBounds();
        probes.push_back({(r.x + r.width * 0.5f) / kScale, (r.y + r.height * 0.5f) / kScale});
        probes.push_back({(r.x + r.width * 0.95f) / kScale, (r.y + r.height * 0.5f) / kScale});  // the rim
    }
    for (TouchAreaController* slot : hud.touch.slots) {
        const platform::Rect r = slot->object().GetComponent<platform::RectTransform>()->ScreenBounds();
        probes.push_back({(r.x + r.width * 0.5f) / kScale, (r.y + r.height * 0.85f) / kScale});  // its number
    }
    probes.push_back({90, 90});  // the settings button
    return probes;
}

// Works by comparing two frames of the same panel. The first has the touch layout and the queue in
// place, the second has them switched off. If the probes read the same in both, the controls add
// nothing to the picture, whatever the panel itself draws there.
TEST_F(BattleHudTest, NothingOfTheTouchControlsOrTheQueueShowsThroughOrOverAnOpenPanel) {
    Step(3);
    const std::vector<platform::Vec2> probes = HudProbes(hud);
    // Eleven buttons give 22 points, the slots at least eight and the settings button one, so 31
    // are there before a ball is counted. An empty list would let the comparison below pass
    // without testing anything.
    ASSERT_GT(probes.size(), 30u);
    const Rgba8 attackRim = At(1710 + 107, 880);
    struct Case {
        const char* name;
        Object* panel;
        platform::CanvasGroup* group;  // the end panels fade in: shown at full alpha here
    };
    const Case cases[] = {
        {"result", hud.result.panel, nullptr},
        {"pause", hud.pause.panel, nullptr},
        {"guide", hud.guide.panel, nullptr},
        {"win", hud.winPanel.panel, hud.winPanel.group},
        {"lose", hud.losePanel.panel, hud.losePanel.group},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.panel->SetActive(true);
        if (c.group != nullptr) c.group->alpha = 1.0f;
        Step();
        Save(std::string("panel-") + c.name + ".png");
        EXPECT_EQ(hud.panelGuard->openPanels(), 1);
        std::vector<Rgba8> shown;
        for (platform::Vec2 p : probes)
            shown.push_back(At(p.x, p.y));
        // The same frame with the touch layout and the queue row taken away altogether.
        hud.touch.root->SetActive(false);
        hud.touchQueue->object().SetActive(false);
        Step();
        for (std::size_t i = 0; i < probes.size(); ++i) {
            // A difference of 3 is one level per channel, enough for rounding but not for a faint
            // control showing through.
            EXPECT_LE(Diff(shown[i], At(probes[i].x, probes[i].y)), 3)
                << "probe " << i << " at " << probes[i].x << ", " << probes[i].y;
        }
        // Switched back on while the panel is still open, so that in the next frame it is the
        // closing of the panel that makes the controls visible again.
        hud.touch.root->SetActive(true);
        hud.touchQueue->object().SetActive(true);
        c.panel->SetActive(false);
        if (c.group != nullptr) c.group->alpha = 0.0f;
        Step();
        EXPECT_EQ(hud.panelGuard->openPanels(), 0);
        // The reference colour was read before the first case, so a change left behind by one
        // panel would also show up in the cases after it.
        EXPECT_LT(Diff(At(1710 + 107, 880), attackRim), 10) << "the touch controls are back when it closes";
        EXPECT_TRUE(hud.touchStatus->battleCanTouch);
    }
}

TEST_F(BattleHudTest, APanelOverAnotherKeepsTheHudHiddenUntilTheLastCloses) {
    Step();
    hud.losePanel.panel->SetActive(true);
    hud.pause.panel->SetActive(true);
    // Two panels open and one closed leaves a count of 1. Hiding the controls on opening and
    // showing them on closing, without a count, would bring them back under the lose panel here.
    hud.pause.panel->SetActive(false);
    EXPECT_EQ(hud.panelGuard->openPanels(), 1);
    auto* touchGroup = hud.touch.root->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(touchGroup, nullptr);
    EXPECT_EQ(touchGroup->alpha, 0.0f);
    EXPECT_FALSE(touchGroup->interactable);
    EXPECT_FALSE(hud.touch.settingsButton->IsInteractable()) << "nor does it take the focus";
    hud.losePanel.panel->SetActive(false);
    // No step has run since the panel closed: the guard answers the switch itself and does not
    // wait for the next frame.
    EXPECT_EQ(touchGroup->alpha, 1.0f);
    EXPECT_TRUE(hud.touch.settingsButton->IsInteractable());
}

TEST_F(BattleHudTest, UnderTheResultPanelTheHiddenButtonsTakeNoPress) {
    Step();
    int presses = 0;
    hud.touch.slots[5]->touchEvent.AddListener([&] { ++presses; });
    auto* mouse = hud.touch.slots[5]->object().GetComponent<content::MousePress>();
    ASSERT_NE(mouse, nullptr);
    platform::PointerEventData down;
    down.pointerId = platform::kMousePointerId;
    // Under the pause panel a press is stopped because battleCanTouch is off. Here that gate stays
    // open, so the refusal has to come from the touch layout being hidden.
    hud.result.panel->SetActive(true);
    Step();
    EXPECT_TRUE(hud.touchStatus->battleCanTouch) << "the statistics panel does not close the battle's gate";
    mouse->OnPointerDown(down);
    mouse->OnPointerUp(down);
    EXPECT_EQ(presses, 0) << "but its hidden slot buttons take nothing";
    hud.result.panel->SetActive(false);
    Step();
    // The same press counts once the panel is closed, which shows that the zero above was the
    // panel's doing and not a listener that never fires.
    mouse->OnPointerDown(down);
    EXPECT_EQ(presses, 1);
}

TEST_F(BattleHudTest, ThePausePanelFocusesContinueAndRingsTheFocusedButtonOnly) {
    // The fixture makes no event system. This test needs one for focus, pointer and navigation,
    // and adds it before the first step.
    platform::EventSystem& events = world.CreateObject("EventSystem").AddComponent<platform::EventSystem>();
    Step();
    // The left edge of a pause button's focus frame (button 460 wide, frame 6 out and 5 wide), on
    // the panel's dark body; the buttons' centres from the panel's top (140).
    const float frameX = 960 - 230 - 6 - 2.5f;
    // frameX is 721.5, the middle of the band from 719 to 724. With a half size of 1.5 the box
    // stays inside the band, so a count of 0 means that no frame is drawn around that button.
    const auto ringed = [&](float buttonY) {
        return Near(frameX, 140 + buttonY, 1.5f, Of(content::hud::kGoldBright), 45);
    };
    hud.pause.panel->SetActive(true);
    Step(2);
    Save("pause-focus.png");
    EXPECT_EQ(events.currentSelectedGameObject(), &hud.pause.resume->object());
    EXPECT_GT(ringed(205), 0) << "继续 has the focus frame";
    EXPECT_EQ(ringed(320), 0) << "操作说明 has none";

    // The pointer over 操作说明 highlights it but the frame stays with the focus.
    events.PointerMove(platform::kMousePointerId, {Px(960) * 1.0f, Px(140 + 320) * 1.0f});
    // Twenty steps give a highlight time to settle, so a frame that appeared late would still be
    // caught.
    Step(20);
    EXPECT_TRUE(hud.pause.guide->isPointerInside());
    EXPECT_EQ(ringed(320), 0);
    EXPECT_GT(ringed(205), 0);

    // Unlike the canvas units, the y of a navigation move points up: -1 goes down, from the button
    // at 205 to the one at 320.
    events.Navigate({0.0f, -1.0f});
    Step(2);
    EXPECT_EQ(events.currentSelectedGameObject(), &hud.pause.guide->object());
    EXPECT_EQ(ringed(205), 0);
    EXPECT_GT(ringed(320), 0);

    hud.pause.panel->SetActive(false);
    // Read without a step, so the focus has to be given up as the panel closes.
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr) << "closed, it leaves no focus behind";
}

}  // namespace
