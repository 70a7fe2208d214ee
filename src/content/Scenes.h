#pragma once
// The scene descriptors of the game (data assets shared by the loader, the teleports and the app).

#include <string_view>

class GameSceneEvent;

namespace content {

inline constexpr const char* kStartupScene = "Startup";

GameSceneEvent& GuangZhiSceneDescriptor();

// The scene a --scene name opens ("menu", "main", "guide"); nullptr for a name whose scene is not
// built yet.
GameSceneEvent* SceneDescriptorNamed(std::string_view name);

// Whether the scene loader opens the menu at start (the default) or nothing, for a run that goes
// straight to a battle. Set before the start-up scene loads.
void SetStartsInMenu(bool menu);
bool StartsInMenu();

}  // namespace content
