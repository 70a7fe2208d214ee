#pragma once
// The menu scene: the title menu, the boss list, the difficulty panel and the settings panel, and
// what ties them to the battles (the long press's boss index to the teleport).

class GameSceneEvent;

namespace content {

inline constexpr const char* kMenuScene = "MainMenu";
// Logged each time the menu is built (at start and on every way back from a battle).
inline constexpr const char* kMenuShownLine = "menu: the title menu is open";

// The menu's scene descriptor (type Menu).
GameSceneEvent& MenuSceneDescriptor();
void RegisterMenuScene();

}  // namespace content
