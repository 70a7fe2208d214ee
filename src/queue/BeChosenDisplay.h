#pragma once
// On the label that shows the chosen ball set: enabling it reloads the choice from the settings
// store into the shared ChosenBallPrefab, so opening the screen shows what is stored.
//
// Put it on the label object before ChosenSkillPrefabs: both act when the label is enabled, in the
// order they were added, and the name is right only if the reload comes first.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}
class ChosenBallPrefab;

class BeChosenDisplay : public platform::Component {
  public:
    platform::Ref<platform::Text> displayText;     // found on the same object on creation
    ChosenBallPrefab* chosenBallPrefab = nullptr;  // set in the scene

    void SetText(const std::string& textToShow);

  protected:
    void OnCreate() override;
    void OnEnable() override;
};
