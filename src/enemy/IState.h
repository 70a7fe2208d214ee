#pragma once
// The state contract of a boss: the same four operations as the generic enemy's, hosted by the
// BossController. Each boss class creates its own four state objects (idle, move, combo, hurt) on
// creation; they live as long as the host and keep their fields between entries.

class BossController;

class IState {
  public:
    IState() = default;
    virtual ~IState() = default;
    IState(const IState&) = delete;
    IState& operator=(const IState&) = delete;

    // The host; every state stores it at the start of OnEnter.
    BossController* currentBoss = nullptr;

    // The state becomes current.
    virtual void OnEnter(BossController& bossController) = 0;
    // Every frame tick while current.
    virtual void LogicUpdate() = 0;
    // Every physics tick while current.
    virtual void PhyscisUpdate() = 0;
    // The state stops being current.
    virtual void OnExit() = 0;
};
