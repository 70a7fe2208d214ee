#pragma once
// The scene descriptor passed with a load request: which scene, and what kind it is.

#include <string>

enum class SceneType : int {
    Location = 0,  // a playable scene: battle, training, guide, main scene
    Menu = 1,      // a menu scene; loading it does not start a new game
};

class GameSceneEvent {
  public:
    SceneType sceneType = SceneType::Location;
    // The registered scene name handed to World::LoadScene and World::UnloadScene.
    std::string sceneReference;
};
