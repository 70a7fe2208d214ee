#include "content/QueuePrefab.h"

#include <string>
#include <string_view>

#include "content/BallArt.h"
#include "content/Tuning.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "queue/ChosenBallPrefab.h"
#include "queue/SkillIndex.h"
#include "queue/Spawner.h"
#include "shell/PlayerBindings.h"

namespace content {
namespace {

using platform::Object;
using platform::RectTransform;
using platform::Vec2;

constexpr float kSlotSpacing = 140.0f;  // canvas units between slots, as the queue expects
constexpr float kRowHeight = 180.0f;
// Both rows sit top centre under the boss's bar, in the sky over the fighters' heads: lower down
// they lay across the fighters' chests and legs, just where the fight must be read.
constexpr Vec2 kRowAnchor{0.5f, 0.0f};
constexpr float kRowCentreY = 250.0f;  // canvas units down from the top

// How often each kind appears in a set: a set names its technique, and the two spell balls come
// now and then in every set.
std::vector<BallTemplate> Weighted(std::initializer_list<std::pair<std::string_view, int>> counts) {
    std::vector<BallTemplate> set;
    for (const auto& [tag, count] : counts) {
        for (int i = 0; i < count; ++i)
            set.push_back(*BallTemplateFor(tag));
    }
    return set;
}

void FillBallSets(Spawner& queue) {
    queue.childPrefabs1 = Weighted({{skill::kSlash, 3},
                                    {skill::kStand, 3},
                                    {skill::kJab, 3},
                                    {skill::kDing, 1},
                                    {skill::kSolidStone, 1}});
    queue.childPrefabs2 = Weighted({{skill::kSlash, 9}, {skill::kDing, 1}, {skill::kSolidStone, 1}});
    queue.childPrefabs3 = Weighted({{skill::kStand, 9}, {skill::kDing, 1}, {skill::kSolidStone, 1}});
    queue.childPrefabs4 = Weighted({{skill::kJab, 9}, {skill::kDing, 1}, {skill::kSolidStone, 1}});
    queue.chosenBallPrefab = &ChosenBallPrefab::Asset();
    queue.spawnInterval = tuning::kBallSpawnInterval;
    queue.batchCount = tuning::kBallBatchCount;
}

// The row's frame: `slots` wide, its pivot at the row's centre; returns the local x of slot 1.
Object& Row(Object& canvas, const char* name, Vec2 anchor, Vec2 offset, int slots) {
    Object& row = canvas.CreateChild(name);
    row.AddComponent<RectTransform>().Place(anchor, {kSlotSpacing * static_cast<float>(slots), kRowHeight},
                                            offset);
    return row;
}

Object& SpawnPoint(Object& row, float x) {
    Object& point = row.CreateChild("spawnPoint");
    point.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {kBallSize, kBallSize}, {x, -12.0f});
    return point;
}

}  // namespace

Spawner& BuildKeyboardQueue(Object& canvas, SkillQueueUser* character) {
    constexpr int kSlots = 10;
    Object& row = Row(canvas, "SkillQueue", kRowAnchor, {0.0f, kRowCentreY}, kSlots);
    const float first = -kSlotSpacing * (kSlots - 1) * 0.5f;
    Object& point = SpawnPoint(row, first);
    // The slot keys under the row, as bound: 1 .. 9, then 0 for the tenth, unless the player chose
    // others.
    constexpr std::string_view kSlotActions[kSlots] = {"One", "Two",   "Three", "Four", "Five",
                                                       "Six", "Seven", "Eight", "Nine", "Ten"};
    for (int i = 0; i < kSlots; ++i) {
        Object& label = row.CreateChild("slotKey" + std::to_string(i + 1));
        label.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {60, 44},
                                                  {first + kSlotSpacing * static_cast<float>(i), 62.0f});
        platform::Text& text = label.AddComponent<platform::Text>();
        text.text = BoundControlName(kSlotActions[i], BindingDevice::Keyboard);
        text.fontSize = 34.0f;
        text.color = platform::Color::Hex(0xE9DFC4);
        text.raycastTarget = false;
    }
    Spawner& queue = row.AddComponent<Spawner>();
    FillBallSets(queue);
    queue.spawnPoint = &point;
    queue.character = character;
    return queue;
}

SpawnerMobile& BuildTouchQueue(Object& canvas, SkillQueueUser* character) {
    constexpr int kSlots = 8;
    Object& row = Row(canvas, "SkillQueueTouch", kRowAnchor, {0.0f, kRowCentreY}, kSlots);
    Object& point = SpawnPoint(row, kSlotSpacing * (kSlots - 1) * 0.5f);
    SpawnerMobile& queue = row.AddComponent<SpawnerMobile>();
    FillBallSets(queue);
    queue.spawnPoint = &point;
    queue.character = character;
    return queue;
}

}  // namespace content
