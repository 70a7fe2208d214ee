// The guide (--scene guide), headless, through the real devices: the whole lesson done step by
// step with the keyboard, each step waiting until the player has done it, and the first battle
// begun from the last step; and with the gamepad, doing what it has buttons for and skipping the
// rest with Select.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kSteps = 13;  // the lesson's steps before its end

// Timed presses and holds, written out in time order as an input script.
class Script {
  public:
    void Press(double t, const char* control) { Hold(t, t + 0.08, control); }
    void Hold(double from, double to, const char* control) {
        events_.push_back({from, std::string(control) + " down"});
        events_.push_back({to, std::string(control) + " up"});
    }
    void Value(double t, const char* control, const char* value) {
        events_.push_back({t, std::string(control) + " " + value});
    }
    std::string Text() {
        std::stable_sort(events_.begin(), events_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string text;
        for (const auto& [t, line] : events_)
            text += std::to_string(t) + ' ' + line + '\n';
        return text;
    }

  private:
    std::vector<std::pair<double, std::string>> events_;
};

std::string RunGuide(const std::string& name, const std::string& script, double seconds) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-guide-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "input.txt") << script;
    const std::string command =
        std::string(QITIAN_EXE) +
        " --headless --verbose --layout keyboard --scene guide --seed 1 --max-seconds " +
        std::to_string(seconds) + " --input-script " + (dir / "input.txt").string() + " --data-dir " +
        (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream log(dir / "log.txt");
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
}

std::string Done(int step) {
    return "教程第" + std::to_string(step) + "步完成";
}
std::string Skipped(int step) {
    return "教程第" + std::to_string(step) + "步跳过";
}

// The first battle came: GuangZhi took the field after the lesson offered it.
void ExpectFirstBattleAfter(const std::string& log, std::size_t from) {
    const std::size_t offered = log.find("教程完成，开始首战: 广智", from);
    ASSERT_NE(offered, std::string::npos) << log;
    EXPECT_NE(log.find("Boss进入comboState", offered), std::string::npos) << "GuangZhi's battle never began";
}

TEST(GuideSceneTest, TheKeyboardLessonFromFirstStepToLastAndOnToTheFirstBattle) {
    Script s;
    s.Hold(6.0, 8.8, "<Keyboard>/d");  // walk towards the adept
    s.Hold(9.0, 9.7, "<Keyboard>/shift");
    s.Hold(9.0, 9.7, "<Keyboard>/a");   // and run back
    s.Press(10.2, "<Keyboard>/w");      // jump
    s.Press(11.6, "<Keyboard>/space");  // evade
    s.Hold(13.0, 15.2, "<Keyboard>/shift");
    s.Hold(13.0, 15.2, "<Keyboard>/d");  // close in on the adept
    s.Press(17.55, "<Keyboard>/space");  // under its second blow: a perfect dodge
    for (int i = 0; i < 5; ++i)
        s.Press(18.8 + 0.3 * i, "<Keyboard>/j");  // the normal chain
    s.Press(21.8, "<Keyboard>/1");                // one ball
    s.Press(24.3, "<Keyboard>/1");                // three slash balls
    s.Press(29.3, "<Keyboard>/1");                // four
    s.Hold(30.6, 32.0, "<Keyboard>/shift");
    s.Hold(30.6, 32.0, "<Keyboard>/d");  // after the adept, thrown back by the four balls
    s.Hold(32.2, 37.0, "<Keyboard>/h");  // the flourish holds off its blow: a parry
    s.Hold(38.4, 39.3, "<Keyboard>/h");  // again,
    s.Press(39.8, "<Keyboard>/1");       // and a ball in the parry window: the parry combo
    s.Press(41.0, "<Keyboard>/u");       // immobilize
    s.Press(42.6, "<Keyboard>/i");       // rock solid
    s.Press(45.0, "<Keyboard>/r");       // drink
    s.Press(48.5, "<Keyboard>/enter");   // the first battle
    const std::string log = RunGuide("keyboard", s.Text(), 54.0);

    // Every step in order, each done by the player, none skipped.
    std::size_t at = 0;
    for (int step = 1; step <= kSteps; ++step) {
        SCOPED_TRACE(step);
        const std::size_t done = log.find(Done(step), at);
        ASSERT_NE(done, std::string::npos) << log;
        at = done;
    }
    EXPECT_EQ(log.find("步跳过"), std::string::npos);
    ExpectFirstBattleAfter(log, at);
}

TEST(GuideSceneTest, AStepWaitsUntilItIsDone) {
    // Nothing but waiting: the first step stays, the lesson does not move on by itself.
    const std::string log = RunGuide("idle", "", 20.0);
    EXPECT_NE(log.find("教程第1步: 走动与奔跑"), std::string::npos) << log;
    EXPECT_EQ(log.find(Done(1)), std::string::npos);
    EXPECT_EQ(log.find("教程第2步"), std::string::npos);
}

TEST(GuideSceneTest, TheGamepadDoesWhatItHasButtonsForAndSkipsTheRest) {
    Script s;
    double t = 6.0;
    const auto skip = [&] {
        s.Press(t, "<Gamepad>/select");
        t += 0.4;
    };
    skip();                               // 1 move and run
    s.Press(t, "<Gamepad>/buttonSouth");  // 2 jump
    t += 1.6;
    s.Press(t, "<Gamepad>/buttonEast");  // 3 evade
    t += 1.6;
    for (int step = 4; step <= kSteps; ++step)
        skip();
    s.Press(t + 0.5, "<Gamepad>/buttonSouth");  // the first battle
    const std::string log = RunGuide("gamepad", s.Text(), t + 6.0);

    EXPECT_NE(log.find(Skipped(1)), std::string::npos) << log;
    EXPECT_NE(log.find(Done(2)), std::string::npos) << log;
    EXPECT_NE(log.find(Done(3)), std::string::npos) << log;
    for (int step = 4; step <= kSteps; ++step)
        EXPECT_NE(log.find(Skipped(step)), std::string::npos) << step;
    ExpectFirstBattleAfter(log, log.find(Skipped(kSteps)));
}

TEST(GuideSceneTest, BackspaceSkipsTheWholeLesson) {
    Script s;
    s.Press(6.0, "<Keyboard>/backspace");
    s.Press(7.0, "<Keyboard>/enter");
    const std::string log = RunGuide("skip", s.Text(), 16.0);
    const std::size_t skipped = log.find("教程跳过");
    ASSERT_NE(skipped, std::string::npos) << log;
    EXPECT_EQ(log.find(Done(1)), std::string::npos);
    ExpectFirstBattleAfter(log, skipped);
}

}  // namespace
