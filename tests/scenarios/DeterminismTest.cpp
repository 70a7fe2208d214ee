// A seeded bot battle, run in this process for a fixed number of frames, must leave the world in
// exactly the state stored below: both fighters' places, speeds, health and guard, the skill-ball
// row and where the random stream stands. Two builds that play the same seed differently disagree
// here, whatever changed (a tuning number, the order of a system, a float reordered).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Body.h"
#include "queue/Spawner.h"
#include "scenarios/LiveBattle.h"

namespace {

// FNV-1a over 64 bits: floats go in as their bit patterns, so that -0 and 0, or two NaNs, differ.
class WorldHash {
  public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= 0x100000001b3ull;
        }
    }
    void Add(std::uint64_t v) { Bytes(&v, sizeof v); }
    void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    void Add(platform::Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(std::string_view text) {
        Add(static_cast<std::uint64_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

void AddFighter(WorldHash& hash, platform::Object* fighter) {
    ASSERT_NE(fighter, nullptr);
    const Data* data = fighter->GetComponent<Data>();
    const platform::Body* body = fighter->GetComponent<platform::Body>();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(body, nullptr);
    hash.Add(fighter->transform.position());
    hash.Add(body->velocity());
    hash.Add(data->currentHealth);
    hash.Add(data->maxHealth);
    hash.Add(data->currentGuard);
}

// The row on screen, ball by ball (an empty slot counts too).
void AddQueue(WorldHash& hash, platform::World& world) {
    const Spawner* queue = nullptr;
    for (const char* name : {"SkillQueueTouch", "SkillQueue"}) {
        platform::Object* q = world.FindByName(name);
        if (q != nullptr && q->activeInHierarchy()) {
            queue = q->GetComponent<Spawner>();
            break;
        }
    }
    ASSERT_NE(queue, nullptr);
    hash.Add(static_cast<std::uint64_t>(queue->spawnedChildren.size()));
    for (const auto& ball : queue->spawnedChildren)
        hash.Add(ball ? std::string_view(ball->tag) : std::string_view("-"));
    hash.Add(static_cast<std::uint64_t>(queue->combo));
}

// The bot fighting the boss on "rusheng" under seed 7, hashed after kFrames frames of 5 ms: the
// countdown and about 26 seconds of fighting, blows taken and given, balls spent and drawn.
constexpr int kFrames = 6000;

// When a change is meant to alter play (a tuning number, a new move, a reordered system), run
//     QITIAN_UPDATE_HASH=1 ctest -R DeterminismTest -V
// from the build folder: it prints the new value instead of failing. Put it here, and say in the
// commit why play changed.
constexpr std::uint64_t kStoredHash = 0x9c55a1ce044e328bull;

// The same for the Tiger Vanguard's battle (his combos and the ravine's rain), hashed earlier: he
// ends this seed's fight sooner.
constexpr int kTigerFrames = 3000;
constexpr std::uint64_t kTigerStoredHash = 0x1248ba7529fa325bull;

// And DaSheng's (its fifty-four combos and the peak's drifting cloud).
constexpr int kDaShengFrames = 4000;
constexpr std::uint64_t kDaShengStoredHash = 0x6b892b56867c4b77ull;

void CheckStoredHash(const char* boss, int frames, std::uint64_t stored) {
    live::LiveBattle battle("rusheng", 7, true, std::string("determinism-") + boss,
                            [boss](app::Options& o, const std::filesystem::path&) { o.battle = boss; });
    ASSERT_TRUE(battle.started);
    battle.Step(frames);
    ASSERT_TRUE(battle.Fighting()) << "the battle ended before the hashed frame; hash an earlier one";

    WorldHash hash;
    hash.Add(static_cast<std::uint64_t>(platform::Time::frameCount));
    AddFighter(hash, battle.world().FindWithTag("Player"));
    AddFighter(hash, battle.world().FindWithTag("Enemy"));
    AddQueue(hash, battle.world());
    for (const std::uint64_t word : platform::Random::State())
        hash.Add(word);
    if (::testing::Test::HasFatalFailure()) return;

    const std::string now = fmt::format("0x{:016x}ull", hash.value());
    if (std::getenv("QITIAN_UPDATE_HASH") != nullptr) {
        std::printf("DeterminismTest: %s: stored hash = %s;\n", boss, now.c_str());
        return;
    }
    EXPECT_EQ(hash.value(), stored)
        << "the seeded battle now plays differently: the world hashes to " << now
        << ". If the change is meant to alter play, run QITIAN_UPDATE_HASH=1 ctest -R DeterminismTest -V"
           " and store the value it prints in tests/scenarios/DeterminismTest.cpp.";
}

TEST(DeterminismTest, ASeededBotBattleLeavesTheWorldInTheStoredState) {
    CheckStoredHash("guangzhi", kFrames, kStoredHash);
}

TEST(DeterminismTest, ASeededBotBattleWithTheTigerVanguardLeavesTheWorldInTheStoredState) {
    CheckStoredHash("tiger", kTigerFrames, kTigerStoredHash);
}

TEST(DeterminismTest, ASeededBotBattleWithDaShengLeavesTheWorldInTheStoredState) {
    CheckStoredHash("dasheng", kDaShengFrames, kDaShengStoredHash);
}

}  // namespace
