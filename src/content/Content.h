#pragma once
// Everything the game authors: its scenes (and, as they come, prefabs, art, sound recipes, tuning).

namespace content {

// The scene that holds what lives for the whole run: the counters, later the loader and fades.
inline constexpr const char* kPersistentScene = "Persistent";

// Registers every scene builder. Safe to call more than once.
void RegisterContent();

}  // namespace content
