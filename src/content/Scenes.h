#pragma once
// The scene descriptors of the game (data assets shared by the loader, the teleports and the app).

class GameSceneEvent;

namespace content {

inline constexpr const char* kStartupScene = "Startup";

GameSceneEvent& GuangZhiSceneDescriptor();

}  // namespace content
