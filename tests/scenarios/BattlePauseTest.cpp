// GuangZhi's battle in this process, built by the real content and driven through the real input
// devices (an input script pressing P), as the headless game runs it: pausing during the countdown
// and pausing over a slow motion.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "bosses/GuangZhi_ToughLevel.h"
#include "content/Content.h"
#include "content/Scenes.h"
#include "content/Tuning.h"
#include "enemy/BossController.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/Object.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Time.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/Character.h"
#include "player/Data.h"
#include "player/TimeManager.h"
#include "shell/Boss.h"
#include "shell/Channels.h"
#include "shell/CombatRecord.h"
#include "shell/EventChannels.h"
#include "shell/GlobalTimeScale.h"
#include "shell/PlayerInputControl.h"
#include "shell/UIManager.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::Object;
using platform::Time;

// The countdown freezes the world 0.3 s after the battle's first frame and the fight begins 4.3 s
// after it: 4 real seconds after the freeze.
constexpr double kFreezeToFight = 4.0;

class BattlePauseTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        fs::remove_all(dir);
        platform::SettingsStore::Instance().Open(dir);
        input = &world.EmplaceSystem<platform::InputSystem>();
        world.EmplaceSystem<platform::PhysicsWorld>(content::tuning::kGravity);
        world.EmplaceSystem<platform::AnimationSystem>();
        platform::ControllerLibrary::Shared().SetDirectory(fs::path(std::getenv("QITIAN_ASSETS")) /
                                                           "animation");
        platform::AudioSettings audio;
        audio.output = platform::AudioOutput::Silent;
        world.EmplaceSystem<platform::AudioSystem>(audio);
        content::RegisterContent();
        world.LoadScene(content::kStartupScene, platform::LoadSceneMode::Single);
        ASSERT_TRUE(tw.StepUntil([this] { return world.FindScene(content::kPersistentScene) != nullptr; }));
        // As the menu's long press on 行者 does.
        platform::Assets::Get<GuangZhi_ToughLevel>("guangzhi").SetToughLevel_xingzhe();
        auto& record = platform::Assets::Get<CombatRecord>("CombatRecord");
        record.Set_Bossname(BossIndex(Boss::GuangZhi));
        record.SetDifficulty_xingzhe();
        channels::loadRequest.Get().RaiseLoadRequestEvent(&content::GuangZhiSceneDescriptor(), true);
        // The countdown's first picture: the world is frozen from here.
        ASSERT_TRUE(tw.StepUntil([] { return GlobalTimeScale::CountdownFrozen(); }));
        frozenAt = Time::unscaledTime;
        Object* bossObject = world.FindWithTag("Enemy");
        Object* playerObject = world.FindWithTag("Player");
        Object* manager = world.FindByName("BattleManager");
        ASSERT_TRUE(bossObject && playerObject && manager);
        boss = bossObject->GetComponent<BossController>();
        bossData = bossObject->GetComponent<Data>();
        player = playerObject->GetComponent<Character>();
        playerData = playerObject->GetComponent<Data>();
        ui = manager->GetComponent<UIManager>();
        ASSERT_TRUE(boss && bossData && player && playerData && ui);
        bossStart = bossObject->transform.position();
    }
    void TearDown() override {
        world.DestroyEverything();
        platform::SettingsStore::Instance().Close();
        fs::remove_all(dir);
    }

    // Presses and releases P at these real times after `from`.
    void PressPauseAt(double from, std::initializer_list<double> offsets) {
        std::string text;
        for (double t : offsets)
            text +=
                fmt::format("{:.3f} <Keyboard>/p down\n{:.3f} <Keyboard>/p up\n", from + t, from + t + 0.05);
        auto script = platform::ParseInputScript(text);
        ASSERT_TRUE(script.ok()) << script.error;
        input->PlayScript(std::move(*script.script));
    }
    void StepTo(double realTime) { tw.StepSeconds(realTime - Time::unscaledTime); }

    bool PausePanelShown() const { return ui->pausePanel && ui->pausePanel->activeSelf(); }
    bool FightBegun() const {
        const TimeManager* timer = TimeManager::Instance();
        return timer != nullptr && timer->_isTimerRunning;
    }
    float BossMoved() const { return (boss->object().transform.position() - bossStart).Length(); }
    bool BossInCombo() const { return boss->currentState == boss->StateOf(BossState::combo); }

    // Steps frame by frame until the fight begins (at most `limit` real seconds), checking on every
    // frame before it that the world stood still; answers the real time the fight began at.
    double StepUntilTheFightBegins(double limit, double scaledAtFreeze) {
        const double end = Time::unscaledTime + limit;
        while (!FightBegun() && Time::unscaledTime < end) {
            EXPECT_DOUBLE_EQ(Time::time, scaledAtFreeze) << "game time ran at " << Time::unscaledTime;
            EXPECT_FLOAT_EQ(BossMoved(), 0.0f) << "the boss moved at " << Time::unscaledTime;
            EXPECT_FALSE(BossInCombo()) << "a combo ran at " << Time::unscaledTime;
            EXPECT_FALSE(player->inputControl->PlayerInput().enabled());
            if (HasFailure()) return -1.0;
            tw.Step();
        }
        return FightBegun() ? Time::unscaledTime : -1.0;
    }

    const fs::path dir = fs::path(::testing::TempDir()) / ("qitian-pause-" + std::to_string(::getpid()));
    platform::InputSystem* input = nullptr;
    double frozenAt = 0.0;
    platform::Vec2 bossStart;
    BossController* boss = nullptr;
    Data* bossData = nullptr;
    Character* player = nullptr;
    Data* playerData = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(BattlePauseTest, APauseOpenedAndClosedInTheCountdownLeavesTheWorldFrozen) {
    const double scaledAtFreeze = Time::time;
    PressPauseAt(frozenAt, {1.0, 2.0});  // pause at 1 s into the countdown, resume at 2 s
    StepTo(frozenAt + 1.5);
    EXPECT_TRUE(PausePanelShown());
    StepTo(frozenAt + 2.2);
    ASSERT_FALSE(PausePanelShown()) << "P resumed";
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);

    const double began = StepUntilTheFightBegins(3.0, scaledAtFreeze);
    ASSERT_GT(began, 0.0) << "the fight never began";
    EXPECT_NEAR(began - frozenAt, kFreezeToFight, 0.011) << "the fight begins when the countdown ends";
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(player->inputControl->PlayerInput().enabled());
    // Once the fight is on, the boss comes for the fighter: standing still above was the freeze.
    EXPECT_TRUE(tw.StepUntil([this] { return BossMoved() > 1.0f; }, 200 * 5));
}

TEST_F(BattlePauseTest, APauseStillOpenWhenTheCountdownEndsBeginsTheFightWhenItCloses) {
    const double scaledAtFreeze = Time::time;
    PressPauseAt(frozenAt, {3.5, 5.5});  // paused across the countdown's end, resumed 1.5 s after
    const double began = StepUntilTheFightBegins(8.0, scaledAtFreeze);
    ASSERT_GT(began, 0.0) << "the fight never began";
    EXPECT_NEAR(began - frozenAt, 5.5, 0.011) << "the fight begins as the pause closes";
    EXPECT_FALSE(PausePanelShown());
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

// A slow motion of the real fighters (a parry, a knock-out) whose real-time wait ends while the
// game is paused: the game stays paused, and the resume finds full speed and the normal step.
TEST_F(BattlePauseTest, ASlowMotionEndingWhilePausedLeavesTheGamePaused) {
    StepTo(frozenAt + kFreezeToFight + 0.5);
    ASSERT_TRUE(FightBegun());
    struct Case {
        const char* name;
        Data* who;
        void (Data::*start)();
        float scale, step;
        double wait;  // the slow motion's real seconds
    };
    const Case cases[] = {
        {"the fighter parries", playerData, &Data::Parry, 0.3f, 0.012f, Data::kParryRealSeconds},
        {"the boss is knocked out", bossData, &Data::KnockOut, 0.1f, 0.002f, Data::kKnockOutRealSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double t = Time::unscaledTime;
        (c.who->*c.start)();
        EXPECT_FLOAT_EQ(Time::timeScale, c.scale);
        EXPECT_NEAR(Time::fixedDeltaTime, c.step, 1e-6f);
        PressPauseAt(t, {0.1, 1.0});  // paused inside the slow motion, resumed well after its end
        StepTo(t + 0.15);
        ASSERT_TRUE(PausePanelShown());
        const double scaledAtPause = Time::time;
        StepTo(t + c.wait + 0.1);  // the slow motion's wait is over
        EXPECT_TRUE(PausePanelShown());
        EXPECT_FLOAT_EQ(Time::timeScale, 0.0f) << "still paused";
        EXPECT_DOUBLE_EQ(Time::time, scaledAtPause);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f) << "the slow motion's end restored the step";
        StepTo(t + 1.1);
        EXPECT_FALSE(PausePanelShown());
        EXPECT_FLOAT_EQ(Time::timeScale, 1.0f) << "full speed on resume";
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
        EXPECT_GT(Time::time, scaledAtPause);
        tw.StepSeconds(0.5);
    }
}

}  // namespace
