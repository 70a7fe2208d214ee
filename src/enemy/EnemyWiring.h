#pragma once
// The scene wiring of a generic enemy's combat-stats record to the enemy, as every scene with a
// sparring partner makes it: light and heavy hits, knock-out, and death (the first fall only: see
// player/FirstFall.h).

class Data;
class Enemy;

void WireEnemyToRecord(Enemy& enemy, Data& data);
