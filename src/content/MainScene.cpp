/*
 * Builds the sparring courtyard and keeps its bouts going. The builder sets up the stage, writes
 * the running score on the timer's plate and hooks two listeners to the first fall: one settles
 * the bout, the other shows the victory lettering. Settling adds to the session's score, then a
 * routine waits and teleports to this same scene, which builds everything afresh. The score is
 * held outside the scene, so it carries over from bout to bout.
 */
#include "content/MainScene.h"

#include <string>

#include <fmt/format.h>

#include "content/SparringScore.h"
#include "content/SparringStage.h"
#include "enemy/Taros2.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "player/Data.h"
#include "player/FirstFall.h"
#include "shell/GameSceneEvent.h"
#include "shell/Teleport.h"
#include "shell/text/Texts.h"
#include "ui/BattleWinFont.h"

namespace content {
namespace {

using platform::Object;

constexpr const char* kAdeptName = "陪练武僧";

std::string ScoreLine(const SparringScore& score) {
    // The pattern is looked up by language at run time, hence fmt::runtime: the compiler can't
    // check that a translation's placeholders fit won, then lost.
    return fmt::format(fmt::runtime(Tr(TextId::SparringScore)), score.won, score.lost);
}

// Counts the bout when the first fighter falls and, a few real seconds later, loads the courtyard
// again for the next one.
class SparringBout : public platform::Component {
  public:
    platform::Ref<Teleport> teleport;
    platform::Ref<platform::Text> scoreText;
    platform::Ref<Data> adept;

    void OnFall(Data& fallen) {
        // A second fall in the same bout neither counts nor starts another reload.
        if (ended_) return;
        ended_ = true;
        SparringScore& score = SparringScore::Session();
        const bool won = &fallen == adept.Get();
        // Read before the tally changes, so this bout's closing log line carries the same number
        // as its opening one.
        const int bout = score.CurrentBout();
        (won ? score.won : score.lost) += 1;
        if (platform::Text* text = scoreText.Get()) text->text = ScoreLine(score);
        platform::Log::Info("切磋第{}回合结束: {}", bout, won ? "胜" : "负");
        StartRoutine(NextBout());
    }

  private:
    platform::Routine NextBout() {
        co_await platform::WaitRealSeconds(kNextBoutDelay);
        if (Teleport* t = teleport.Get()) t->GoToMainScene();
    }

    bool ended_ = false;
};

void BuildMainScene() {
    SparringStage s = BuildSparringStage({.adeptName = kAdeptName, .scene = &MainSceneDescriptor()});
    // GoToMainScene leads back here because the teleport's target is this scene's own descriptor.
    s.teleport->mainScene = &MainSceneDescriptor();
    SparringScore& score = SparringScore::Session();
    // The timer's plate at the top carries the session's score: a bout is not timed.
    s.hud.timerText->text = ScoreLine(score);

    auto& bout = s.manager->AddComponent<SparringBout>();
    bout.teleport = s.teleport;
    bout.scoreText = s.hud.timerText;
    bout.adept = s.adeptData;
    s.firstFall->onFirstFall.AddListener(&bout, &SparringBout::OnFall);
    Data* adeptData = s.adeptData;
    s.firstFall->onFirstFall.AddListener(s.hud.victory, [victory = s.hud.victory, adeptData](Data& fallen) {
        // Only the adept's fall is a win; when the player falls, this listener does nothing.
        if (&fallen == adeptData) victory->SetupBattlewinFont();
    });
    platform::Log::Info("切磋第{}回合开始", score.CurrentBout());
}

}  // namespace

GameSceneEvent& MainSceneDescriptor() {
    auto& descriptor = platform::Assets::Get<GameSceneEvent>(std::string("scene:") + kMainScene);
    descriptor.sceneType = SceneType::Location;
    descriptor.sceneReference = kMainScene;
    return descriptor;
}

void RegisterMainScene() {
    platform::SceneRegistry::Register(kMainScene, [](platform::Scene&) { BuildMainScene(); });
}

}  // namespace content
