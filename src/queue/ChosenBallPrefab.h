#pragma once
// Which ball set feeds the skill-ball queue: a shared data asset, persisted in the settings store
// under one key so the choice survives restarts. The set names are both stored and shown.

#include <string>

enum class Prefab { prefab1 = 0, prefab2 = 1, prefab3 = 2, prefab4 = 3 };

class ChosenBallPrefab {
  public:
    Prefab currentPrefab = Prefab::prefab1;
    static constexpr const char* CURRENT_CHOSEN_SKILL_PREFAB = "current_chosen_skill_prefab";
    std::string currentPrefabName = "三棍合一";

    // Reloads the choice from the settings store; writes the default when the key is missing. A
    // stored value that is not a set name leaves everything as it is.
    void GetBallPrefab();

    // Button handlers: choose a set, store its name and save the store at once.
    void SetThreeRandomBall();
    void SetSlashOnlyBall();
    void SetStandOnlyBall();
    void SetJabOnlyBall();

    // A replay plays with the set it was recorded with, whatever this player chose: the set for
    // this run only, nothing stored. False (and nothing changed) for a name that is no set.
    bool UseForThisRun(const std::string& name);

    // The shared instance in the asset registry.
    static ChosenBallPrefab& Asset();

  private:
    void Choose(Prefab prefab, const char* name);
};
