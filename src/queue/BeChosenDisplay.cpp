/*
 * Reloads the shared choice when enabled and writes names given to SetText through ShownName;
 * without a text component or asset pointer, the step does nothing.
 */
#include "queue/BeChosenDisplay.h"

#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "queue/ChosenBallPrefab.h"
#include "shell/text/ShownNames.h"

void BeChosenDisplay::OnCreate() {
    displayText = object().GetComponent<platform::Text>();
}

void BeChosenDisplay::OnEnable() {
    if (chosenBallPrefab != nullptr) chosenBallPrefab->GetBallPrefab();
}

void BeChosenDisplay::SetText(const std::string& textToShow) {
    if (platform::Text* text = displayText.Get()) text->text = ShownName(textToShow);
}
