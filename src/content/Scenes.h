#pragma once
// The scene descriptors of the game (data assets shared by the loader, the teleports and the app).

class GameSceneEvent;

namespace content {

inline constexpr const char* kStartupScene = "Startup";

GameSceneEvent& GuangZhiSceneDescriptor();

// Whether the scene loader opens the menu at start (the default) or nothing, for a run that goes
// straight to a battle. Set before the start-up scene loads.
void SetStartsInMenu(bool menu);
bool StartsInMenu();

}  // namespace content
