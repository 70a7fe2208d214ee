#pragma once
// The scene wiring of a boss's combat-stats record to its controller, as every boss scene makes
// it: light and heavy hits, knock-out, the freeze broken and death (the first fall only: see
// player/FirstFall.h).

class BossController;
class Data;

void WireBossToRecord(BossController& boss, Data& data);
