#pragma once
// The 技能球 tab: the chosen set's name on a label (BeChosenDisplay, ChosenSkillPrefabs), and the
// four ball sets as buttons, each with its name and a few of its balls drawn as in the battle's
// row. A press chooses the set and saves it at once; the chosen set's button is marked. The next
// battle's queue spawns from it.

#include "content/settings/SettingsTabContent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BeChosenDisplay;
class ChosenBallPrefab;
enum class Prefab;

namespace content {

class ChoiceMarks;

class BallSetChoice : public platform::Component {
  public:
    ChosenBallPrefab* chosenBallPrefab = nullptr;
    platform::Ref<BeChosenDisplay> label;
    platform::Ref<ChoiceMarks> marks;  // in set order: 三棍合一, 全劈棍, 全立棍, 全戳棍

    void Choose(Prefab prefab);  // the set's operation on the data asset, then label and mark

  protected:
    // Added after the label's components: the choice is already reloaded when this marks it.
    void OnEnable() override;
};

// Builds the tab under `parent`: root is the "BallSetTab" object (stretched over `parent`), first
// the 三棍合一 button. The label is "chosenSet" under root.
SettingsTabContent BuildBallSetTab(platform::Object& parent);

}  // namespace content
