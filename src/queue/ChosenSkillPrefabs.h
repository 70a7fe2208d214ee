#pragma once
// On the label that shows the chosen ball set, after BeChosenDisplay: enabling it writes the
// chosen set's name on the label.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BeChosenDisplay;
class ChosenBallPrefab;

class ChosenSkillPrefabs : public platform::Component {
  public:
    ChosenBallPrefab* chosenBallPrefab = nullptr;    // set in the scene
    platform::Ref<BeChosenDisplay> beChosenDisplay;  // found on the same object on creation

  protected:
    void OnCreate() override;
    void OnEnable() override;
};
