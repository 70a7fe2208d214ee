#include "content/GuideScene.h"

#include <string>

#include "content/GuideLesson.h"
#include "content/HudStyle.h"
#include "content/SparringStage.h"
#include "enemy/Taros2.h"
#include "platform/animation/Animator.h"
#include "platform/core/Assets.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "player/Character.h"
#include "player/Data.h"
#include "shell/GameSceneEvent.h"
#include "shell/Teleport.h"
#include "shell/text/Texts.h"

namespace content {
namespace {

using platform::Object;
using namespace hud;

// The lesson's panel, top centre under the adept's bar: the step's title, its line, how to skip and
// how far the lesson has come; beside it the skip buttons, and 开始首战 for the last step. It has a
// canvas of its own under the HUD's, so that the pause panel covers it.
void BuildLessonPanel(GuideLesson& lesson) {
    Object& root = platform::World::Current().CreateObject("GuideLessonCanvas");
    root.AddComponent<platform::Canvas>().sortingOrder = -1;
    Object& panel = Panel(root, "GuidePanelLesson", {0.5f, 0.0f}, {1100, 230}, {0, 300});
    lesson.titleText = &Write(Box(panel, "title", {0.5f, 0.0f}, {1000, 70}, {0, 50}), "", 52.0f, kGoldBright);
    lesson.lineText = &Write(Box(panel, "line", {0.5f, 0.0f}, {1040, 60}, {0, 118}), "", kBodyText, kCream);
    lesson.skipText =
        &Write(Box(panel, "skip", {0.5f, 0.0f}, {1000, 44}, {0, 180}), "", kSmallText, kCreamDim);
    lesson.progressText =
        &Write(Box(panel, "progress", {1.0f, 0.0f}, {140, 44}, {-90, 40}), "", kSmallText, kCreamDim);

    platform::Button& skipStep =
        LabelButton(root, "skipStep", TextId::SkipStep, {0.5f, 0.0f}, {-660, 250}, {280, 76});
    skipStep.onClick.AddListener(&lesson, &GuideLesson::SkipStep);
    platform::Button& skipAll =
        LabelButton(root, "skipLesson", TextId::SkipTutorial, {0.5f, 0.0f}, {-660, 350}, {280, 76});
    skipAll.onClick.AddListener(&lesson, &GuideLesson::SkipLesson);
    platform::Button& start =
        LabelButton(root, "startFirstBattle", TextId::StartFirstBattle, {0.5f, 0.0f}, {0, 480}, {320, 96});
    start.onClick.AddListener(&lesson, &GuideLesson::StartFirstBattle);
    lesson.startButton = &start.object();
    start.object().SetActive(false);
}

void BuildGuideScene() {
    SparringStage s =
        BuildSparringStage({.adeptName = "陪练武僧", .trainingMode = true, .scene = &GuideSceneDescriptor()});
    s.teleport->guideScene = &GuideSceneDescriptor();
    // The lesson is not a bout: nobody's fall ends it (the lesson heals them first), and no timer runs.
    s.hud.timerText->text = Tr(TextId::MenuTutorial);

    auto& lesson = s.manager->AddComponent<GuideLesson>();
    lesson.character = s.stage.character;
    lesson.playerData = s.playerData;
    lesson.playerAnimator = s.stage.player->GetComponent<platform::Animator>();
    lesson.adept = s.adept;
    lesson.adeptData = s.adeptData;
    lesson.queue = s.queue;
    lesson.teleport = s.teleport;
    lesson.device = s.keyboardLayout ? GuideDevice::Keyboard : GuideDevice::Touch;
    BuildLessonPanel(lesson);

    s.stage.character->reading.AddListener(&lesson, &GuideLesson::OnPlayerAttack);
    s.playerData->OnParry.AddListener(&lesson, &GuideLesson::OnParry);
    s.playerData->OnPerfectDodge.AddListener(&lesson,
                                             [&lesson](platform::Transform&) { lesson.OnPerfectDodge(); });
}

}  // namespace

GameSceneEvent& GuideSceneDescriptor() {
    auto& descriptor = platform::Assets::Get<GameSceneEvent>(std::string("scene:") + kGuideScene);
    descriptor.sceneType = SceneType::Location;
    descriptor.sceneReference = kGuideScene;
    return descriptor;
}

void RegisterGuideScene() {
    platform::SceneRegistry::Register(kGuideScene, [](platform::Scene&) { BuildGuideScene(); });
}

}  // namespace content
