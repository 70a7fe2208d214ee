/*
 * Checks which scene each Teleport operation asks for, and with which fade flag. The fixture gives
 * every scene field a different GameSceneEvent and listens on the shared load-request channel, so
 * a call on the component travels through the channel into a recorded list. The tests then compare
 * addresses, which means no scene is really loaded. The list has to be cleared before each
 * operation, because the tests count requests per call.
 */
#include "shell/Teleport.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Object.h"
#include "shell/Channels.h"
#include "support/TestWorld.h"

namespace {

// Records requests in the order they arrive. On is static and takes its target as the first
// parameter, the form in which AddListener is given an object and a function.
struct Requests {
    struct Entry {
        GameSceneEvent* scene;
        bool fade;
    };
    std::vector<Entry> seen;
    static void On(Requests* self, GameSceneEvent* scene, bool fade) { self->seen.push_back({scene, fade}); }
};

class TeleportTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        teleport = &world.CreateObject("teleport").AddComponent<Teleport>();
        teleport->sceneLoadEvent = &channels::loadRequest.Get();
        // Pointers to members let one loop fill all the fields. Each gets its own element of
        // scenes, so an operation that used the wrong field would show a different address. The
        // array holds exactly nine, so a field added here needs scenes enlarged too.
        GameSceneEvent* Teleport::*fields[] = {&Teleport::sceneToGo,         &Teleport::sceneToBack,
                                               &Teleport::BossDashengScene,  &Teleport::BossTigerPioneerScene,
                                               &Teleport::BossGuangZhiScene, &Teleport::trainScene,
                                               &Teleport::mainScene,         &Teleport::menuScene,
                                               &Teleport::guideScene};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            teleport->*fields[i] = &scenes[i];
        // The listener points into the fixture, while the channel is reached through a global
        // accessor.
        channels::loadRequest.Get().LoadRequestEvent.AddListener(&requests, &Requests::On);
    }

    Teleport* teleport = nullptr;
    GameSceneEvent scenes[9];
    Requests requests;
};

TEST_F(TeleportTest, EachOperationRequestsItsSceneWithItsFade) {
    struct Case {
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*operation)(Teleport&);
        GameSceneEvent* Teleport::*scene;
        bool fade;
    };
    const Case cases[] = {
        {[](Teleport& t) { t.Transition(); }, &Teleport::sceneToGo, true},
        {[](Teleport& t) { t.BackToPreviousScene(); }, &Teleport::sceneToBack, true},
        {[](Teleport& t) { t.GoToBossDaShengScene(); }, &Teleport::BossDashengScene, true},
        {[](Teleport& t) { t.GoToBossTigerPioneerScene(); }, &Teleport::BossTigerPioneerScene, true},
        {[](Teleport& t) { t.GoToBossGuangZhiScene(); }, &Teleport::BossGuangZhiScene, true},
        {[](Teleport& t) { t.GoToTrain(); }, &Teleport::trainScene, true},
        {[](Teleport& t) { t.GoToMainScene(); }, &Teleport::mainScene, false},
        {[](Teleport& t) { t.GoToMenu(); }, &Teleport::menuScene, true},
        {[](Teleport& t) { t.BackToMenu(); }, &Teleport::menuScene, false},
        {[](Teleport& t) { t.GoToGuide(); }, &Teleport::guideScene, true},
    };
    for (const Case& c : cases) {
        requests.seen.clear();
        c.operation(*teleport);
        // An ASSERT, because the next lines index element 0. A count of one also catches an
        // operation that raises its request twice.
        ASSERT_EQ(requests.seen.size(), 1u);
        EXPECT_EQ(requests.seen[0].scene, teleport->*c.scene);
        EXPECT_EQ(requests.seen[0].fade, c.fade);
    }
}

TEST_F(TeleportTest, TheBossIndexOfTheMenuPicksTheBossScene) {
    struct Case {
        int bossIndex;
        GameSceneEvent* Teleport::*scene;  // nullptr: no request
    };
    // Only 1 to 3 name a boss. The values just outside, 0 and 4, and a negative one must be
    // ignored without a request.
    const Case cases[] = {
        {0, nullptr},
        {1, &Teleport::BossDashengScene},
        {2, &Teleport::BossTigerPioneerScene},
        {3, &Teleport::BossGuangZhiScene},
        {4, nullptr},
        {-1, nullptr},
    };
    for (const Case& c : cases) {
        requests.seen.clear();
        teleport->GoToBossScene(c.bossIndex);
        if (c.scene == nullptr) {
            EXPECT_TRUE(requests.seen.empty()) << c.bossIndex;
            // With no request there is no element 0 to look at.
            continue;
        }
        ASSERT_EQ(requests.seen.size(), 1u) << c.bossIndex;
        EXPECT_EQ(requests.seen[0].scene, teleport->*c.scene);
        EXPECT_TRUE(requests.seen[0].fade);
    }
}

TEST_F(TeleportTest, WithoutAChannelNothingIsRequested) {
    // The fixture still listens on the channel, so the empty list shows that a null field makes
    // the operations do nothing. Index 3 is a valid boss, so the missing channel is the only
    // reason for its silence.
    teleport->sceneLoadEvent = nullptr;
    teleport->GoToMenu();
    teleport->GoToBossScene(3);
    EXPECT_TRUE(requests.seen.empty());
}

}  // namespace
