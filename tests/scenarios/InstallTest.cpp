// The game as a player's system installs it: cmake --install into a prefix, the prefix moved
// elsewhere, and a whole bot battle fought from there on the installed data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunCommand.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::RunCommand;
using platform::testing::ShellQuote;

TEST(InstallTest, AMovedInstallFightsABattleOnItsOwnData) {
    const fs::path root = fs::path(::testing::TempDir()) / ("qitian-install-" + std::to_string(::getpid()));
    // The process id in the name keeps test processes running at once apart; whatever a former
    // process with the same id left there is removed first.
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path first = root / "a", moved = root / "b";

    // The log goes beside the prefix, not into it, so the rename below leaves it where it was
    // written.
    auto run = RunCommand(std::string(QITIAN_CMAKE) + " --install " + ShellQuote(QITIAN_BUILD_DIR) +
                              " --prefix " + ShellQuote(first.string()),
                          root / "install.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // After this the path given to --prefix no longer exists, so an installed file that still
    // pointed into it would lead nowhere and the checks below would fail.
    fs::rename(first, moved);

    const std::string id = QITIAN_APP_ID;
    // Paths are relative to the prefix and looked up under its new place. EXPECT rather than
    // ASSERT lets one run name each file that is absent.
    for (const fs::path& file : {
             fs::path("bin/qitian"),
             fs::path("share/qitian/assets/animation/player.json"),
             fs::path("share/qitian/assets/animation/guangzhi.json"),
             fs::path("share/applications/" + id + ".desktop"),
             fs::path("share/metainfo/" + id + ".metainfo.xml"),
             fs::path("share/icons/hicolor/scalable/apps/" + id + ".svg"),
             fs::path("share/icons/hicolor/16x16/apps/" + id + ".png"),
             fs::path("share/icons/hicolor/256x256/apps/" + id + ".png"),
             fs::path("share/icons/hicolor/512x512/apps/" + id + ".png"),
         }) {
        EXPECT_TRUE(fs::is_regular_file(moved / file)) << file;
    }

    const std::string exe = ShellQuote((moved / "bin" / "qitian").string());
    // The installed game reads the installed data, not the source tree it was built from.
    run = RunCommand(exe + " --check-assets", root / "check.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The exit code alone would not tell which assets were checked, so the output must name the
    // animation folder under the moved prefix.
    EXPECT_NE(run.output.find((moved / "share" / "qitian" / "assets" / "animation").string()),
              std::string::npos)
        << run.output;

    const fs::path summary = root / "summary.json";
    run = RunCommand(
        exe + " --headless --battle guangzhi --difficulty xingzhe --autoplay --seed 1 --max-seconds 600" +
            " --summary " + ShellQuote(summary.string()) + " --data-dir " +
            ShellQuote((root / "data").string()),
        root / "battle.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(summary);
    ASSERT_TRUE(in) << "no summary was written\n" << run.output;
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object, so
    // the next line fails the test instead of a throw ending it.
    const nlohmann::json s = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["boss"], "guangzhi");
    const std::string outcome = s["outcome"];
    // Either ending will do: the battle has to be fought to a result, not won.
    EXPECT_TRUE(outcome == "victory" || outcome == "defeat") << outcome;
    EXPECT_GT(static_cast<double>(s["battleTime"]), 0.0);
    // A failed ASSERT returns before this line and leaves the folder with its logs for a look; a
    // failed EXPECT still gets here and removes it.
    fs::remove_all(root);
}

}  // namespace
