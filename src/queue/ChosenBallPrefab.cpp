/*
 * Keeps the chosen ball set as an enum value and a name that change together. The four setters go
 * through Choose, which also writes the name to the settings store, while UseForThisRun changes
 * only the fields in memory. GetBallPrefab turns the stored name back into a set by calling the
 * matching setter.
 */
#include "queue/ChosenBallPrefab.h"

#include <utility>

#include <string_view>

#include "platform/core/Assets.h"
#include "platform/core/SettingsStore.h"

namespace {
// These strings are matched exactly against stored and replayed names, so changing one makes
// values saved under the old text unrecognised.
constexpr const char* kThreeMixed = "三棍合一";
constexpr const char* kSlashOnly = "全劈棍";
constexpr const char* kStandOnly = "全立棍";
constexpr const char* kJabOnly = "全戳棍";
}  // namespace

ChosenBallPrefab& ChosenBallPrefab::Asset() {
    return platform::Assets::Get<ChosenBallPrefab>("chosenBallPrefab");
}

void ChosenBallPrefab::Choose(Prefab prefab, const char* name) {
    currentPrefab = prefab;
    currentPrefabName = name;
    auto& store = platform::SettingsStore::Instance();
    store.SetString(CURRENT_CHOSEN_SKILL_PREFAB, name);
    store.Save();
}

void ChosenBallPrefab::SetThreeRandomBall() {
    Choose(Prefab::prefab1, kThreeMixed);
}
void ChosenBallPrefab::SetSlashOnlyBall() {
    Choose(Prefab::prefab2, kSlashOnly);
}
void ChosenBallPrefab::SetStandOnlyBall() {
    Choose(Prefab::prefab3, kStandOnly);
}
void ChosenBallPrefab::SetJabOnlyBall() {
    Choose(Prefab::prefab4, kJabOnly);
}

// Bypasses Choose so that the player's stored choice survives; a later GetBallPrefab brings that
// choice back over this one.
bool ChosenBallPrefab::UseForThisRun(const std::string& name) {
    const std::pair<const char*, Prefab> sets[] = {{kThreeMixed, Prefab::prefab1},
                                                   {kSlashOnly, Prefab::prefab2},
                                                   {kStandOnly, Prefab::prefab3},
                                                   {kJabOnly, Prefab::prefab4}};
    for (const auto& [setName, prefab] : sets) {
        if (name == setName) {
            currentPrefab = prefab;
            currentPrefabName = setName;
            return true;
        }
    }
    return false;
}

void ChosenBallPrefab::GetBallPrefab() {
    auto& store = platform::SettingsStore::Instance();
    if (!store.HasKey(CURRENT_CHOSEN_SKILL_PREFAB)) {
        SetThreeRandomBall();
        return;
    }
    // A recognised name runs its setter, so loading also writes the same name back and saves.
    const std::string stored = store.GetString(CURRENT_CHOSEN_SKILL_PREFAB);
    if (stored == kThreeMixed) {
        SetThreeRandomBall();
    } else if (stored == kSlashOnly) {
        SetSlashOnlyBall();
    } else if (stored == kStandOnly) {
        SetStandOnlyBall();
    } else if (stored == kJabOnly) {
        SetJabOnlyBall();
    }
}
