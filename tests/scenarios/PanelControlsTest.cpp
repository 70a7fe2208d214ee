// The battle's panels answered from the keyboard or a gamepad alone: the real battle, headless, fed
// by input scripts through the real devices. The pause panel opens at a known moment (the fight has
// begun by 8 s); the lose panel comes when the idle fighter has fallen, so those scripts repeat
// their presses until the end.
//
// The pause panel's buttons, top to bottom: 继续, 操作说明, the volume slider, 重新开始, 返回菜单; the
// end panels': 再战 then 返回菜单 to its right. 返回菜单 leaves the battle for the menu; 重新开始 and
// 再战 start the battle again (a fresh battle clock).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kRefereeEnds = "the end sequence has played: the run ends";
constexpr const char* kMenuShown = "menu: the title menu is open";

// Whether the menu opened (the battle was left for it) during the run.
bool MenuOpened(const std::string& log) {
    return log.find(kMenuShown) != std::string::npos;
}

struct Script {
    std::ostringstream lines;
    // Presses a control at `t` and lets it go a moment later.
    Script& Press(double t, const std::string& control) {
        lines << t << ' ' << control << " down\n" << t + 0.08 << ' ' << control << " up\n";
        return *this;
    }
    Script& Set(double t, const std::string& control, double value) {
        lines << t << ' ' << control << ' ' << value << '\n';
        return *this;
    }
    std::string str() const { return lines.str(); }
};

struct PanelRun {
    int exitCode = -1;
    nlohmann::json summary;
    std::string log;
    double endedAt = -1.0;  // seconds of game (real) time when the run stopped
};

PanelRun Play(const std::string& name, const std::string& script, double maxSeconds,
              const std::string& difficulty = "xingzhe") {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-panels-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream out(dir / "input.txt");
        out << script;
    }
    const std::string command =
        std::string(QITIAN_EXE) + " --headless --verbose --battle guangzhi --difficulty " + difficulty +
        " --seed 1 --max-seconds " + std::to_string(maxSeconds) + " --input-script " +
        (dir / "input.txt").string() + " --summary " + (dir / "summary.json").string() + " --data-dir " +
        (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    PanelRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream summary(dir / "summary.json");
    if (summary) run.summary = nlohmann::json::parse(summary, nullptr, false);
    std::ifstream log(dir / "log.txt");
    run.log.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    std::smatch m;
    if (std::regex_search(run.log, m, std::regex(R"((\d+) frames, ([0-9.]+) s of game time)")))
        run.endedAt = std::stod(m[2]);
    return run;
}

int BallsSpent(const PanelRun& run) {
    return run.summary.is_object() ? static_cast<int>(run.summary["stats"]["ballCount"]) : -1;
}

// Four steps down from 继续 reach 返回菜单, three reach 重新开始.
Script& Down(Script& s, double from, int steps, const std::string& control) {
    for (int i = 0; i < steps; ++i)
        s.Press(from + 0.3 * i, control);
    return s;
}

TEST(PanelControlsTest, ThePausePanelIsWorkedWithKeysAloneOrAPadAlone) {
    struct Case {
        const char* name;
        const char* pause;
        const char* down;
        const char* confirm;
    };
    const Case cases[] = {
        {"pad", "<Gamepad>/start", "<Gamepad>/dpad/down", "<Gamepad>/buttonSouth"},
        {"keys-enter", "<Keyboard>/p", "<Keyboard>/downArrow", "<Keyboard>/enter"},
        {"keys-space", "<Keyboard>/p", "<Keyboard>/downArrow", "<Keyboard>/space"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script s;
        s.Press(8.0, c.pause);
        Down(s, 8.5, 4, c.down).Press(10.0, c.confirm);
        const PanelRun run = Play(std::string("pause-") + c.name, s.str(), 30);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_TRUE(MenuOpened(run.log)) << "返回菜单 pressed at 10 s opens the menu";
        EXPECT_EQ(run.summary["outcome"], "timeout");
    }
}

TEST(PanelControlsTest, ThePadsStickMovesTheFocusToo) {
    Script s;
    s.Press(8.0, "<Gamepad>/start");
    for (int i = 0; i < 4; ++i) {
        s.Set(8.5 + 0.3 * i, "<Gamepad>/leftStick/y", -1.0);
        s.Set(8.6 + 0.3 * i, "<Gamepad>/leftStick/y", 0.0);
    }
    s.Press(10.0, "<Gamepad>/buttonSouth");
    const PanelRun run = Play("pause-stick", s.str(), 30);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(MenuOpened(run.log));
}

TEST(PanelControlsTest, EscapeAndTheEastButtonCloseThePausePanelAndGiveTheFighterBackHisKeys) {
    for (const char* close : {"<Keyboard>/escape", "<Gamepad>/buttonEast"}) {
        SCOPED_TRACE(close);
        // Open, close; a slot key then spends balls again; open once more and go back to the menu
        // from it. Had the first close failed, the second start would close the panel instead.
        Script s;
        s.Press(8.0, "<Gamepad>/start").Press(8.5, close).Press(8.8, "<Keyboard>/1");
        s.Press(9.2, "<Gamepad>/start");
        Down(s, 9.6, 4, "<Gamepad>/dpad/down").Press(11.0, "<Gamepad>/buttonSouth");
        const PanelRun run = Play(std::string("close-") + (close[1] == 'K' ? "escape" : "east"), s.str(), 30);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_TRUE(MenuOpened(run.log));
        EXPECT_GT(BallsSpent(run), 0) << "the slot key after the panel closed";
    }
}

TEST(PanelControlsTest, TheGuideOpensFromThePauseAndBacksOutToItFromThePad) {
    // 操作说明 opens the guide with 返回 focused; east or 返回 brings the pause panel back with 继续
    // focused, from where four steps down reach 返回菜单. Were the guide stuck, no menu would open.
    struct Case {
        const char* name;
        const char* back;
    };
    for (const Case& c :
         {Case{"east", "<Gamepad>/buttonEast"}, Case{"back-button", "<Gamepad>/buttonSouth"}}) {
        SCOPED_TRACE(c.name);
        Script s;
        s.Press(8.0, "<Gamepad>/start").Press(8.4, "<Gamepad>/dpad/down").Press(8.8, "<Gamepad>/buttonSouth");
        s.Press(9.3, c.back);
        Down(s, 9.7, 4, "<Gamepad>/dpad/down").Press(11.2, "<Gamepad>/buttonSouth");
        const PanelRun run = Play(std::string("guide-") + c.name, s.str(), 30);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_TRUE(MenuOpened(run.log));
    }
}

TEST(PanelControlsTest, UnderThePausePanelTheFightersKeysDoNothing) {
    // The same fight twice: a slot press, the pause, the quit; once with more slot keys, a jump and
    // an evade pressed under the panel. They spend nothing and change nothing.
    const auto script = [](bool pressUnderPanel) {
        Script s;
        s.Press(7.5, "<Keyboard>/1").Press(8.0, "<Gamepad>/start");
        if (pressUnderPanel) {
            s.Press(8.3, "<Keyboard>/2").Press(8.45, "<Keyboard>/3").Press(8.6, "<Keyboard>/w");
            s.Press(8.75, "<Keyboard>/j");
        }
        return Down(s, 9.0, 4, "<Gamepad>/dpad/down").Press(10.5, "<Gamepad>/buttonSouth").str();
    };
    const PanelRun plain = Play("keys-plain", script(false), 30);
    const PanelRun pressed = Play("keys-under-panel", script(true), 30);
    ASSERT_EQ(plain.exitCode, 0);
    ASSERT_EQ(pressed.exitCode, 0);
    EXPECT_GT(BallsSpent(plain), 0) << "the slot key before the pause spends";
    EXPECT_EQ(BallsSpent(pressed), BallsSpent(plain));
    EXPECT_EQ(pressed.summary["playerHealth"], plain.summary["playerHealth"]);
    EXPECT_EQ(pressed.summary["bossHealth"], plain.summary["bossHealth"]);
}

TEST(PanelControlsTest, RestartFromThePausePanelStartsTheBattleAgain) {
    Script s;
    s.Press(8.0, "<Gamepad>/start");
    Down(s, 8.5, 3, "<Gamepad>/dpad/down").Press(9.6, "<Gamepad>/buttonSouth");
    const PanelRun run = Play("pause-restart", s.str(), 22);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NEAR(run.endedAt, 22.0, 0.1) << "the run goes on to its end";
    // The first battle's clock would show about 20 s; the new one began after the reload and its
    // 4.3 s countdown.
    const double clock = run.summary["battleTime"];
    EXPECT_GT(clock, 0.0);
    EXPECT_LT(clock, 22.0 - 9.6 - 4.3);
}

TEST(PanelControlsTest, AfterADefeatTheLosePanelRestartsOrQuitsFromKeysOrAPad) {
    struct Case {
        const char* name;
        const char* right;  // nullptr: stay on 重新开始
        const char* confirm;
        bool quits;
    };
    const Case cases[] = {
        {"pad-quit", "<Gamepad>/dpad/right", "<Gamepad>/buttonSouth", true},
        {"keys-quit", "<Keyboard>/rightArrow", "<Keyboard>/enter", true},
        {"pad-restart", nullptr, "<Gamepad>/buttonSouth", false},
        {"keys-restart", nullptr, "<Keyboard>/enter", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fighter stands and falls; the presses go on all along: in the fight they are the
        // fighter's (or nobody's), on the lose panel they answer it.
        Script s;
        for (double t = 6.0; t < 200.0; t += 0.5) {
            if (c.right != nullptr) s.Press(t, c.right);
            s.Press(t + 0.2, c.confirm);
        }
        const PanelRun run = Play(std::string("defeat-") + c.name, s.str(), 200);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ASSERT_TRUE(run.summary.is_object());
        ASSERT_EQ(run.summary["outcome"], "defeat");
        if (c.quits) {
            // The battle is gone with its clock (the summary's time is now the menu's, which
            // times nothing); what shows the way out is the menu opening after the defeat.
            EXPECT_TRUE(MenuOpened(run.log)) << "返回菜单 on the lose panel opens the menu";
        } else {
            EXPECT_FALSE(MenuOpened(run.log));
            EXPECT_NE(run.log.find(kRefereeEnds), std::string::npos);
            // The summary is still the lost battle's: its clock, not the new battle's countdown.
            EXPECT_GT(run.summary["battleTime"], 0.0);
            EXPECT_EQ(run.summary["playerHealth"]["final"], 0.0);
        }
    }
}

}  // namespace
