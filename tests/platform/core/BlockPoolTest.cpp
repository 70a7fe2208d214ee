// The pool behind objects, components, life tokens and routine frames, and the per-type system
// lookup: a destroyed skill ball's memory serves the next ball, and nothing else changes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/core/BlockPool.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/World.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::WorldTest;

TEST(BlockPoolTest, EveryBlockGivenBackIsCountedAndAFreedBlockServesTheNextOfItsSize) {
    // The pool is shared by the whole process, so the counts are compared with this starting value
    // and not with zero.
    const std::size_t before = pool::BlocksInUse();
    struct Case {
        std::size_t size;
    };
    for (const Case c : {Case{1}, Case{16}, Case{17}, Case{200}, Case{1024}, Case{5000}}) {
        void* first = pool::Allocate(c.size);
        // The second block stays taken while the first is released, so the next request of this
        // size can be expected to get the first one's address.
        void* second = pool::Allocate(c.size);
        ASSERT_NE(first, second) << c.size;
        EXPECT_EQ(pool::BlocksInUse(), before + 2) << c.size;
        std::memset(first, 0xab, c.size);  // the whole block is the caller's
        pool::Release(first, c.size);
        void* again = pool::Allocate(c.size);
        // Reuse of the address is only promised while the pool recycles and only up to 1024 bytes.
        // The 5000-byte case still checks the counting.
        if (pool::Recycles() && c.size <= 1024) {
            EXPECT_EQ(again, first) << c.size;
        }
        pool::Release(again, c.size);
        pool::Release(second, c.size);
        EXPECT_EQ(pool::BlocksInUse(), before) << c.size;
    }
}

class Part : public Component {
  public:
    int frames = 0;

  protected:
    void OnFrame() override { ++frames; }
};

TEST_F(WorldTest, RebuildingTheSameObjectsTakesNoNewBlocksOnceThePoolIsWarm) {
    auto build = [&] {
        return &world.Instantiate([](Object& o) {
            o.AddComponent<Part>();
            o.CreateChild("face").AddComponent<Part>();
        });
    };
    auto cycle = [&] {
        // Destroy only marks the object; the Step after it ends the frame and gives the blocks
        // back.
        build()->Destroy();
        Step();
    };
    // These rounds fill the pool's free blocks first, so that the twenty measured ones should need
    // none made. Both counts are taken after an equal number of builds and destroys.
    for (int i = 0; i < 4; ++i)
        cycle();
    const std::size_t inUse = pool::BlocksInUse();
    const std::size_t made = pool::BlocksMade();
    for (int i = 0; i < 20; ++i)
        cycle();
    EXPECT_EQ(pool::BlocksInUse(), inUse) << "every block of a destroyed object goes back";
    if (pool::Recycles()) {
        EXPECT_EQ(pool::BlocksMade(), made) << "the warm pool serves every rebuild";
    }

    // A rebuilt object starts its life as the first did.
    Object* fresh = build();
    Part* part = fresh->GetComponent<Part>();
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(part->IsDestroyed());
    // Read before any Step, so a value left over in the reused memory would show here.
    EXPECT_EQ(part->frames, 0);
    Step(2);
    EXPECT_EQ(part->frames, 2);
    EXPECT_EQ(fresh->FindChild("face")->GetComponent<Part>()->frames, 2);
}

TEST_F(WorldTest, ARefToADestroyedObjectStaysEmptyWhenItsMemoryServesANewOne) {
    Object& old = world.CreateObject("old");
    Ref<Object> ref = &old;
    old.Destroy();
    Step();
    Object& next = world.CreateObject("next");
    // The address may be the same as before, so the reference cannot go by the pointer alone. The
    // check on next shows that a fresh reference to a live object does resolve.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_NE(Ref<Object>(&next).Get(), nullptr);
}

class Engine : public System {};
class TurboEngine : public Engine {};

// Lookup goes by base type too, so a TurboEngine answers for Engine. A miss may be remembered only
// until another system is added, or the third lookup would still give null. The exact Engine added
// last does not displace the earlier match.
TEST_F(WorldTest, SystemLookupsFindTheFirstMatchAndNoticeSystemsAddedLater) {
    EXPECT_EQ(world.GetSystem<Engine>(), nullptr);
    EXPECT_EQ(world.GetSystem<Engine>(), nullptr) << "asking twice answers the same";
    TurboEngine& turbo = world.EmplaceSystem<TurboEngine>();
    EXPECT_EQ(world.GetSystem<Engine>(), &turbo) << "a system added after a miss is found";
    EXPECT_EQ(world.GetSystem<TurboEngine>(), &turbo);
    world.EmplaceSystem<Engine>();
    EXPECT_EQ(world.GetSystem<Engine>(), &turbo) << "the first match stays the answer";
}

}  // namespace
}  // namespace platform
