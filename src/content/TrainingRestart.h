#pragma once
// The practice court goes on after a fall: when either fighter falls, the fall plays out for
// `fallSeconds` of real time and the court is asked for again (a request for the scene already
// loaded, which the loader serves as a restart of it).

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class Data;
class GameSceneEvent;
class SceneLoadEvent;

class TrainingRestart : public platform::Component {
  public:
    static constexpr float kFallSeconds = 3.5f;

    SceneLoadEvent* sceneLoadEvent = nullptr;  // the load-request channel
    GameSceneEvent* courtScene = nullptr;      // the court's own scene
    float fallSeconds = kFallSeconds;

    // Watches both fighters' records; the first fall starts the wait.
    void Watch(Data& player, Data& boss);
    bool restarting() const { return restarting_; }

  private:
    platform::Routine RestartAfterTheFall();

    bool restarting_ = false;
};
