#pragma once
// What the courtyard scenes share (the main scene's bouts and the guide's lesson): the courtyard,
// the camera, the player and the sparring adept facing each other, the battle HUD with the adept's
// bar, the queue of the layout in use, the UI manager and the pause panel (重新开始 loads the scene
// again, 返回菜单 goes to the menu), the fighters' sounds and the countdown that opens the fight.
//
//   SparringStage s = BuildSparringStage({.adeptName = "陪练武僧", .scene = &MainSceneDescriptor()});
//   s.firstFall->onFirstFall.AddListener(...);   the scene adds what is its own

#include "content/BattleHud.h"
#include "content/BattleScene.h"

class Data;
class FirstFall;
class GameSceneEvent;
class Spawner;
class Taros2;
class Teleport;
class UIManager;

namespace content {

struct SparringStageOptions {
    const char* adeptName = "陪练武僧";
    // The adept waits to be told what to play (the guide's) instead of sparring on its own.
    bool trainingMode = false;
    // The scene being built: 重新开始 loads it again.
    GameSceneEvent* scene = nullptr;
};

struct SparringStage {
    BattleStage stage;
    Taros2* adept = nullptr;
    Data* playerData = nullptr;
    Data* adeptData = nullptr;
    BattleHud hud;
    Spawner* queue = nullptr;  // the row the slot keys ask
    bool keyboardLayout = true;
    platform::Object* manager = nullptr;
    Teleport* teleport = nullptr;
    UIManager* ui = nullptr;
    // The first fall among the two fighters.
    FirstFall* firstFall = nullptr;
};

SparringStage BuildSparringStage(const SparringStageOptions& options);

}  // namespace content
