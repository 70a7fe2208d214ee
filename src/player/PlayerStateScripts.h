#pragma once
// The twelve state scripts of the player's animation controller, by the names its file uses.

// Registers every player state script; call it before loading the player's controller.
void RegisterPlayerStateScripts();
