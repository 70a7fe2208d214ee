#pragma once
// The one cue the generic enemy plays from its own code: the whoosh of its evades. The enemy cue
// component implements it; the scene hands it to the enemy.

class IEnemyDodgeCue {
  public:
    IEnemyDodgeCue() = default;
    virtual ~IEnemyDodgeCue() = default;
    IEnemyDodgeCue(const IEnemyDodgeCue&) = delete;
    IEnemyDodgeCue& operator=(const IEnemyDodgeCue&) = delete;

    virtual void PlayDodgeAudio() = 0;
};
