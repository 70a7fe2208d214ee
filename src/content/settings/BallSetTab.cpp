/*
 * Builds the ball set page and handles its presses. One table drives the cards: each row gives a
 * button its name, its three pictured balls and the value its press passes on. A press runs the
 * matching operation on the shared ChosenBallPrefab asset, then refreshes the label and the mark
 * from it. Enabling the page does the same refresh without changing the asset.
 */
#include "content/settings/BallSetTab.h"

#include <array>
#include <string>

#include "content/BallArt.h"
#include "content/HudStyle.h"
#include "content/settings/BuildScope.h"
#include "content/settings/ChoiceMarks.h"
#include "queue/BeChosenDisplay.h"
#include "queue/ChosenBallPrefab.h"
#include "queue/ChosenSkillPrefabs.h"
#include "shell/text/ShownNames.h"

namespace content {

using namespace hud;

namespace {

struct BallSet {
    Prefab prefab;
    const char* name;
    // Repeats are allowed, as in {"jab", "jab", "jab"}; each entry is looked up with
    // BallTemplateFor and gets its own slot.
    std::array<const char*, 3> balls;  // the kinds its picture shows
};

// Keep the rows in Prefab order: marks are added to the row as the buttons are built, and Mark is
// given the enum value as its index.
constexpr BallSet kBallSets[] = {
    {Prefab::prefab1, "三棍合一", {"slash", "stand", "jab"}},
    {Prefab::prefab2, "全劈棍", {"slash", "slash", "slash"}},
    {Prefab::prefab3, "全立棍", {"stand", "stand", "stand"}},
    {Prefab::prefab4, "全戳棍", {"jab", "jab", "jab"}},
};

// A value outside the four cases leaves the asset as it was.
void Choose(ChosenBallPrefab& asset, Prefab prefab) {
    switch (prefab) {
        case Prefab::prefab1:
            asset.SetThreeRandomBall();
            break;
        case Prefab::prefab2:
            asset.SetSlashOnlyBall();
            break;
        case Prefab::prefab3:
            asset.SetStandOnlyBall();
            break;
        case Prefab::prefab4:
            asset.SetJabOnlyBall();
            break;
    }
}

}  // namespace

void BallSetChoice::Choose(Prefab prefab) {
    if (chosenBallPrefab == nullptr) return;
    // Qualified because the member Choose hides the free function. The asset changes first, so the
    // name read for the label below is the new one.
    content::Choose(*chosenBallPrefab, prefab);
    if (BeChosenDisplay* display = label.Get()) display->SetText(chosenBallPrefab->currentPrefabName);
    if (ChoiceMarks* row = marks.Get()) row->Mark(static_cast<int>(prefab));
}

void BallSetChoice::OnEnable() {
    // The chosen set's name, in the language the player may have changed meanwhile.
    if (BeChosenDisplay* display = label.Get(); display != nullptr && chosenBallPrefab != nullptr)
        display->SetText(chosenBallPrefab->currentPrefabName);
    if (ChoiceMarks* row = marks.Get(); row != nullptr && chosenBallPrefab != nullptr)
        row->Mark(static_cast<int>(chosenBallPrefab->currentPrefab));
}

SettingsTabContent BuildBallSetTab(platform::Object& parent) {
    // Held until the return, so OnEnable finds the asset, label and marks already set; with a null
    // asset it would mark nothing.
    const BuildScope scope;
    ChosenBallPrefab& asset = ChosenBallPrefab::Asset();
    platform::Object& root = Fill(parent, "BallSetTab");

    // 当前: the chosen set's name. The reload (BeChosenDisplay) comes before the name is written.
    Write(Box(root, "chosenTitle", {0.5f, 0.0f}, {300, 60}, {-170, 50}), TextId::CurrentBallSet, kButtonText,
          kCreamDim, platform::TextAnchor::MiddleRight);
    platform::Object& labelObject = Box(root, "chosenSet", {0.5f, 0.0f}, {340, 60}, {170, 50});
    Write(labelObject, std::string(ShownName(asset.currentPrefabName)), kButtonText, kGoldBright,
          platform::TextAnchor::MiddleLeft);
    BeChosenDisplay& display = labelObject.AddComponent<BeChosenDisplay>();
    display.chosenBallPrefab = &asset;
    labelObject.AddComponent<ChosenSkillPrefabs>().chosenBallPrefab = &asset;

    // The four sets, two by two: the name over three of its balls.
    ChoiceMarks& row = root.AddComponent<ChoiceMarks>();
    BallSetChoice& choice = root.AddComponent<BallSetChoice>();
    choice.chosenBallPrefab = &asset;
    choice.label = &display;
    choice.marks = &row;
    constexpr platform::Vec2 kCard{520.0f, 230.0f};
    platform::Button* first = nullptr;
    for (std::size_t i = 0; i < std::size(kBallSets); ++i) {
        const BallSet& set = kBallSets[i];
        // Columns are 560 apart and rows 250, leaving gaps of 40 and 20 between cards of 520 by
        // 230.
        const float x = (i % 2 == 0) ? -280.0f : 280.0f;
        const float y = (i < 2) ? 225.0f : 475.0f;
        platform::Button& button = BuildChoiceButton(root, row, std::string("set") + std::to_string(i + 1),
                                                     "", {0.5f, 0.0f}, {x, y}, kCard);
        if (auto* label = button.object().FindChild("label")) {
            if (auto* text = label->GetComponent<platform::Text>()) {
                text->text = Tr(ShownNameId(set.name));
                label->AddComponent<LocalizedText>().SetId(ShownNameId(set.name));
                text->shrinkToFit = true;
                label->GetComponent<platform::RectTransform>()->Place({0.5f, 0.0f}, {480, 70}, {0, 38});
            }
        }
        platform::Object& picture =
            Box(button.object(), "balls", {0.5f, 1.0f}, {3 * 130.0f, kBallSize}, {0, -66});
        for (std::size_t b = 0; b < set.balls.size(); ++b) {
            const BallTemplate* ball = BallTemplateFor(set.balls[b]);
            // Centres fall at -130, 0 and 130, filling the 390-wide picture evenly.
            platform::Object& slot =
                Box(picture, "ball" + std::to_string(b), {0.5f, 0.5f}, {kBallSize, kBallSize},
                    {(static_cast<float>(b) - 1.0f) * 130.0f, 0});
            // A kind with no template or no build function leaves its slot empty, and the card
            // still works.
            if (ball != nullptr && ball->build) ball->build(slot.CreateChild(ball->tag));
        }
        const Prefab prefab = set.prefab;
        // The set's value is copied because the local ends with each pass; choice is held by
        // reference, so it must live as long as the listener can fire.
        button.onClick.AddListener(&choice, [&choice, prefab] { choice.Choose(prefab); });
        if (first == nullptr) first = &button;
    }
    return {&root, first};
}

}  // namespace content
