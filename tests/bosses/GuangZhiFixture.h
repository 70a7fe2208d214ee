#pragma once
// GuangZhi built as its scene builds it, on the boss test set-up, with a controller in which
// every step trigger leads to a short attack state.

#include <filesystem>

#include "bosses/GuangZhi.h"
#include "bosses/GuangZhi_ComboState.h"
#include "enemy/BossTestFixture.h"
#include "support/TestPaths.h"

namespace boss_test {

class GuangZhiTest : public BossTest {
  protected:
    GuangZhi* guangZhi = nullptr;
    GuangZhi_ComboState* combo = nullptr;

    void MakeGuangZhi(float playerX, BossSettings s = {}) {
        PlacePlayer(playerX);
        guangZhi = &MakeBoss<GuangZhi>(
            LoadTestController(platform::testing::TestSourceDir("bosses"), "guangzhi_test.json"), s);
        combo = static_cast<GuangZhi_ComboState*>(guangZhi->comboState.get());
    }
};

}  // namespace boss_test
