#pragma once
// The state contract of the generic enemy: one state object per NPCstate value, created by the
// concrete enemy on creation and kept for the host's lifetime. A state is entered and left many
// times and keeps its own fields (timers, draws) between entries.

class Enemy;

class BaseState {
  public:
    BaseState() = default;
    virtual ~BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    // The host; every state stores it at the start of OnEnter.
    Enemy* currentEnemy = nullptr;

    // The state becomes current.
    virtual void OnEnter(Enemy& enemy) = 0;
    // Every frame tick while current.
    virtual void LogicUpdate() = 0;
    // Every physics tick while current.
    virtual void PhyscisUpdate() = 0;
    // The state stops being current.
    virtual void OnExit() = 0;
};
