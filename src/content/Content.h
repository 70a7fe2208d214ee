#pragma once
// Everything the game authors: its scenes (and, as they come, prefabs, art, sound recipes, tuning).

namespace content {

// The scene that holds what lives for the whole run: the counters, later the loader and fades.
inline constexpr const char* kPersistentScene = "Persistent";

// The title card under the menu (TitleSplash), made in the persistent scene by the first menu or
// at start; a run that starts on a battle makes it only once it goes to the menu.
inline constexpr const char* kTitleSplashObject = "TitleSplash";
void EnsureTitleSplash();

// Registers every scene builder. Safe to call more than once.
void RegisterContent();

}  // namespace content
