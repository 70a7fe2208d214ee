#include "content/BattleScene.h"

#include "content/PlayerPrefab.h"
#include "content/QueuePrefab.h"
#include "enemy/BossController.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/CameraRig.h"
#include "platform/ui/Canvas.h"
#include "player/Character.h"
#include "player/Data.h"
#include "presentation/CameraControl.h"
#include "queue/Spawner.h"
#include "shell/Channels.h"
#include "shell/EventChannels.h"

namespace content {
namespace {

using platform::Object;

// The rig first: its late frame runs before the backdrop's parallax layers read it.
Object& BuildCamera() {
    Object& camera = platform::World::Current().CreateObject("Camera");
    // The rig stays at the origin: the camera control writes where it looks as the follow offset.
    camera.transform.localPosition = {0, 0};
    auto& rig = camera.AddComponent<platform::CameraRig>();
    rig.orthographicSize = 55.0f;
    return camera;
}

void WireCamera(Object& camera, Object& player, BossController& boss) {
    auto& rig = *camera.GetComponent<platform::CameraRig>();
    auto& control = camera.AddComponent<CameraControl>();
    control.virtualCamera = &rig;
    control.confiner2D = &rig;
    control.cameraOffset2D = &rig;
    control.impulseSource = &rig.impulseSource;
    control.strongImpulseSource = &rig.strongImpulseSource;
    control.normalCamera_minOrthoSize = 55.0f;
    control.normalCamera_minOffsetY = 32.0f;
    control.closeCamera_minOrthoSize = 42.0f;
    control.closeCamera_minOffsetY = 26.0f;
    control.minOrthoSize = 55.0f;
    control.minOffsetY = 32.0f;
    control.playerColl = player.GetComponent<platform::BoxCollider>();
    control.enemyColl = boss.GetComponent<platform::BoxCollider>();
    control.cameraShakeEvent = &channels::cameraShake.Get();
    control.cameraZoomEvent = &channels::cameraZoom.Get();
    control.afterLoadedEvent = &channels::afterLoaded.Get();
}

}  // namespace

BattleStage BeginBattle(const ArenaPalette& palette) {
    BattleStage stage;
    stage.camera = &BuildCamera();
    BuildArena(palette);
    stage.player = &BuildPlayer();
    stage.character = stage.player->GetComponent<Character>();
    return stage;
}

void FinishBattle(BattleStage& stage, BossController& boss, std::string_view /*bossName*/) {
    platform::World& world = platform::World::Current();
    Object& canvas = world.CreateObject("HUD");
    canvas.AddComponent<platform::Canvas>();
    Spawner& queue = BuildKeyboardQueue(canvas, stage.character);

    WirePlayer(*stage.character, &boss.object(), nullptr, &queue);
    WireCamera(*stage.camera, *stage.player, boss);
    // The boss reads the player's technique announcements; both records report to the HUD.
    stage.character->reading.AddListener(&boss, &BossController::IsPlayerAttack);
    for (Data* record : {stage.player->GetComponent<Data>(), boss.GetComponent<Data>()}) {
        record->OnHealthChange.AddListener([](Data& d) { channels::health.Get().OnHealthChange(d); });
    }
}

}  // namespace content
