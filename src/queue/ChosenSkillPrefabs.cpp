/*
 * Hands the shared asset's current set name to the display on the same object at each enable,
 * unless either is missing.
 */
#include "queue/ChosenSkillPrefabs.h"

#include "platform/core/Object.h"
#include "queue/BeChosenDisplay.h"
#include "queue/ChosenBallPrefab.h"

void ChosenSkillPrefabs::OnCreate() {
    beChosenDisplay = object().GetComponent<BeChosenDisplay>();
}

void ChosenSkillPrefabs::OnEnable() {
    BeChosenDisplay* display = beChosenDisplay.Get();
    if (display != nullptr && chosenBallPrefab != nullptr)
        display->SetText(chosenBallPrefab->currentPrefabName);
}
