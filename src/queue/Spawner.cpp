/*
 * Runs the ball row as a vector whose order is the slot order, with slot 0 at the spawn point. A
 * routine tops the row up and slides the balls into place, then waits for the next interval. Check
 * handles a press: it removes balls through ParryPress or GroupPress, reports them through
 * returnEvent, and slides the remaining balls into the gaps. Events are raised while a press is
 * still being handled, so slots are tested again before balls are removed.
 */
#include "queue/Spawner.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Tween.h"
#include "platform/core/World.h"
#include "queue/CanvasScale.h"
#include "queue/ChosenBallPrefab.h"
#include "queue/SkillIndex.h"
#include "queue/SkillQueueUser.h"
#include "shell/CountManager.h"

using platform::Object;

void Spawner::OnFirstFrame() {
    // The batch routine reads both the templates and the spacing, so they are settled before it
    // starts.
    if (chosenBallPrefab != nullptr) GetNewPrefabSpawner(chosenBallPrefab->currentPrefab);
    CalculateRealSpacing();
    StartRoutine(SpawnBatchRoutine());
}

void Spawner::GetNewPrefabSpawner(Prefab prefab) {
    switch (prefab) {
        case Prefab::prefab1:
            currentChildPrefab = childPrefabs1;
            break;
        case Prefab::prefab2:
            currentChildPrefab = childPrefabs2;
            break;
        case Prefab::prefab3:
            currentChildPrefab = childPrefabs3;
            break;
        case Prefab::prefab4:
            currentChildPrefab = childPrefabs4;
            break;
        default:
            currentChildPrefab.clear();
            break;
    }
}

void Spawner::CalculateRealSpacing() {
    // Converts reference pixels to frame pixels: 140 at a canvas scale of 1.5 gives 210, so slot 2
    // lies 420 from the spawn point. A negative pixelSpacing makes the row grow leftwards.
    currentSpacing.x = CanvasScaleFactorAbove(object()) * pixelSpacing;
}

bool Spawner::IsValidIndex(int index) const {
    // The last test also rejects a slot whose reference no longer leads to a ball.
    return index >= 0 && index < static_cast<int>(spawnedChildren.size()) && spawnedChildren[index];
}

void Spawner::UpdateQueuePositions() {
    if (spawnPoint == nullptr) return;
    const platform::Vec2 origin = spawnPoint->transform.position();
    for (std::size_t i = 0; i < spawnedChildren.size(); ++i) {
        Object* ball = spawnedChildren[i].Get();
        if (ball == nullptr) continue;
        platform::TweenOptions slide;  // the tween facility's default easing
        world().tweens().MovePosition(*ball, origin + currentSpacing * static_cast<float>(i), moveDuration,
                                      slide);
    }
}

void Spawner::SpawnBatch() {
    for (int n = 0; n < batchCount; ++n) {
        // Tested before each ball, so a batch can be cut short: with 9 balls and a limit of 10,
        // only one is added.
        if (static_cast<int>(spawnedChildren.size()) >= maxChildren) break;
        // The pick below indexes the list directly and therefore needs at least one template.
        if (currentChildPrefab.empty() || spawnPoint == nullptr) break;
        const int pick = platform::Random::Range(0, static_cast<int>(currentChildPrefab.size()));
        const BallTemplate& ball = currentChildPrefab[pick];
        Object& copy = world().Instantiate(
            [&](Object& o) {
                o.tag = ball.tag;
                if (ball.build) ball.build(o);
            },
            &object(), ball.tag);
        copy.transform.SetPosition(spawnPoint->transform.position());
        // The copy is a child of this object, so the parent's rotation is subtracted to leave the
        // ball turned like the spawn point.
        copy.transform.localRotation = spawnPoint->transform.rotation() - object().transform.rotation();
        spawnedChildren.emplace_back(&copy);
    }
}

platform::Routine Spawner::SpawnBatchRoutine() {
    for (;;) {
        SpawnBatch();
        UpdateQueuePositions();
        co_await platform::WaitSeconds(spawnInterval);
    }
}

platform::Routine Spawner::WaitClearCombo() {
    co_await platform::WaitRealSeconds(1.0f);
    platform::Log::Info("清空combo");
    combo = 0;
}

void Spawner::TriggerEvent(const std::string& tag, int ballCount) {
    // An unknown tag gives index 0 and raises nothing, though the callers still remove the ball.
    const int index = skill::IndexOf(tag);
    if (index != 0) returnEvent.Invoke(index, ballCount);
}

void Spawner::Check(int num, bool isParry) {
    // Slots count from 1 and the vector from 0, so num 3 means index 2. A press on a missing slot
    // changes nothing.
    const int index = num - 1;
    if (!IsValidIndex(index)) return;
    // Copied because the ball is destroyed during the press while its kind is still needed.
    std::string tag = spawnedChildren[index]->tag;
    if (isParry) {
        ParryPress(index, std::move(tag));
    } else {
        GroupPress(index, tag);
    }
    UpdateQueuePositions();
}

// Consumes one ball whatever the fighter's state. Only with canCombo set is the tag rewritten to a
// guard tag, which changes the reported index: a slash sends 1 normally, 6 as a first combo and 7
// as a confirm. Kinds other than slash, stand and jab keep their own tag and make no combo call.
void Spawner::ParryPress(int index, std::string tag) {
    if (character != nullptr && character->canCombo) {
        if (!character->isAttack || character->isLightAttack) {
            // A first-combo press: the pressed kind opens its guard technique.
            int comboType = 0;
            if (tag == skill::kSlash) {
                comboType = 1;
                tag = "slashGuard1";
            } else if (tag == skill::kStand) {
                comboType = 2;
                tag = "standGuard1";
            } else if (tag == skill::kJab) {
                comboType = 3;
                tag = "jabGuard2";
            }
            if (comboType != 0) {
                character->BeginFirstCombo(comboType);
                ++combo;
            }
            StartRoutine(WaitClearCombo());
        } else {
            // A confirm press during a heavy attack.
            platform::Log::Info("斩棍");
            int comboType = 0;
            if (tag == skill::kSlash) {
                comboType = 1;
                tag = "slashGuard2";
            } else if (tag == skill::kStand) {
                comboType = 2;
                tag = "standGuard2";
            } else if (tag == skill::kJab) {
                comboType = 3;
                tag = "jabGuard2";
            }
            if (comboType != 0) {
                character->ComfirmCombo(comboType);
                combo = 0;
            }
        }
    }
    TriggerEvent(tag, 1);
    // The event has just run its listeners, which may have changed the row, so the slot is checked
    // again.
    if (IsValidIndex(index)) {
        spawnedChildren[index]->Destroy();
        spawnedChildren.erase(spawnedChildren.begin() + index);
    }
}

void Spawner::GroupPress(int index, const std::string& tag) {
    if (character != nullptr && ClearsAllowPress()) character->allowPress = false;
    combo = 0;

    // Breadth-first over the row from the pressed ball, left neighbour first. The limit is tested at
    // the top of the loop only: on a row, just the pressed ball can add two, so the group stays <= 4.
    int visited[4] = {index, 0, 0, 0};
    int visitedCount = 1;
    int fifo[4] = {index, 0, 0, 0};
    int head = 0, tail = 1;
    auto seen = [&](int i) {
        return std::find(visited, visited + visitedCount, i) != visited + visitedCount;
    };
    while (head < tail && visitedCount < 4) {
        const int cur = fifo[head++];
        for (const int next : {cur - 1, cur + 1}) {
            // The tail test keeps writes inside the four-element arrays. In a row of five equal
            // balls with index 2 pressed, 1 and 3 join first, then 0, and the ball at 4 stays.
            if (tail < 4 && IsValidIndex(next) && !seen(next) && spawnedChildren[next]->tag == tag) {
                visited[visitedCount++] = next;
                fifo[tail++] = next;
            }
        }
    }
    // Highest slot first (a hand-written sort: four elements, and g++ 12 misreads std::sort here).
    for (int i = 1; i < visitedCount; ++i) {
        for (int j = i; j > 0 && visited[j - 1] < visited[j]; --j) std::swap(visited[j - 1], visited[j]);
    }

    // Each ball of the group reports the full size, so three slashes raise the event three times
    // with (1, 3).
    const int groupSize = visitedCount;
    for (int k = 0; k < visitedCount; ++k) {
        const int i = visited[k];
        if (!IsValidIndex(i)) continue;
        Object* ball = spawnedChildren[i].Get();
        const std::string ballTag = ball->tag;  // read before the event: listeners may act on the row
        ball->Destroy();
        TriggerEvent(ballTag, groupSize);
    }
    // Erasing waits until the events are done, so the collected indices still match the row above.
    // Going from the highest slot down, each erase shifts only balls behind it and leaves the
    // remaining indices right.
    for (int k = 0; k < visitedCount; ++k) {
        const int i = visited[k];
        if (i < static_cast<int>(spawnedChildren.size())) spawnedChildren.erase(spawnedChildren.begin() + i);
    }
    if (CountManager* counts = CountManager::Instance()) counts->ballCount += groupSize;
}
