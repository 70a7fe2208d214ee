#pragma once
// The skill-ball queue: a row of up to `maxChildren` balls, filled in batches from the chosen ball
// set. A slot press consumes the pressed ball and up to three same-kind neighbours (or, in the
// parry window, just the pressed ball as a guard technique), slides the rest forward and raises
// `returnEvent(skill index, ball count)` once per consumed ball.
//
// `SpawnerMobile` is the touch layout's queue: the row grows leftwards, holds 8, and a press leaves
// the fighter's `allowPress` alone.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace platform {
class Object;
}
class ChosenBallPrefab;
class SkillQueueUser;
enum class Prefab;

// A ball template: its kind and how to build its look.
struct BallTemplate {
    std::string tag;
    std::function<void(platform::Object&)> build;
};

class Spawner : public platform::Component {
  public:
    ChosenBallPrefab* chosenBallPrefab = nullptr;
    std::vector<BallTemplate> currentChildPrefab;
    std::vector<BallTemplate> childPrefabs1;
    std::vector<BallTemplate> childPrefabs2;
    std::vector<BallTemplate> childPrefabs3;
    std::vector<BallTemplate> childPrefabs4;
    SkillQueueUser* character = nullptr;
    int maxChildren = 10;
    int batchCount = 3;
    int combo = 0;
    float spawnInterval = 2.0f;
    platform::Object* spawnPoint = nullptr;
    float pixelSpacing = 140.0f;
    platform::Vec2 currentSpacing{};
    float moveDuration = 0.3f;
    std::vector<platform::Ref<platform::Object>> spawnedChildren;
    platform::SceneEvent<int, int> returnEvent;

    // Consumes the ball group at slot `num` (1..maxChildren).
    void Check(int num, bool isParry);

  protected:
    // The touch queue keeps the fighter's allowPress as it is.
    virtual bool ClearsAllowPress() const { return true; }

    void OnFirstFrame() override;

  private:
    void TriggerEvent(const std::string& tag, int ballCount);
    bool IsValidIndex(int index) const;
    void GetNewPrefabSpawner(Prefab prefab);
    void CalculateRealSpacing();
    void UpdateQueuePositions();
    void SpawnBatch();
    platform::Routine SpawnBatchRoutine();
    platform::Routine WaitClearCombo();

    void ParryPress(int index, std::string tag);
    void GroupPress(int index, const std::string& tag);
};

class SpawnerMobile : public Spawner {
  public:
    SpawnerMobile() {
        pixelSpacing = -140.0f;
        maxChildren = 8;
    }

  protected:
    bool ClearsAllowPress() const override { return false; }
};
