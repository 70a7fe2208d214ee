#pragma once
// The main scene: the temple courtyard where the fighter spars with the adept, one bout after
// another. A bout ends when either falls; a few seconds later the scene is loaded again for the
// next bout (nothing revives a fighter). The bouts won and lost this session stand at the top of
// the screen; the pause panel leads back to the menu.

class GameSceneEvent;

namespace content {

inline constexpr const char* kMainScene = "Main";
// Real seconds between a fighter's fall and the next bout.
inline constexpr float kNextBoutDelay = 4.0f;

GameSceneEvent& MainSceneDescriptor();
void RegisterMainScene();

}  // namespace content
