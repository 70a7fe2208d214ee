#pragma once
// The command line of `qitian`, parsed into Options. Parsing never exits the process: it answers
// with an exit code and the text to print, so it can be tested.

#include <optional>
#include <string>
#include <vector>

namespace app {

// Bounds of the time options. The game clock adds frame times of at least kShortestFixedDt to a
// double and counts them well within a frame up to kLongestRunSeconds (about 31 years).
inline constexpr double kShortestFixedDt = 0.0001;
inline constexpr double kLongestFixedDt = 0.1;
inline constexpr double kLongestRunSeconds = 1e9;

struct Options {
    bool headless = false;
    bool autoplay = false;
    bool noVsync = false;
    bool checkAssets = false;
    bool listBattles = false;
    bool history = false;  // print the battle history and exit
    bool verbose = false;  // every log line on the terminal, not only warnings, errors and headlines
    std::optional<std::string> battle;      // a name of the battle table (content/Battles.h)
    std::optional<std::string> difficulty;  // xingzhe | rusheng | qitian
    std::optional<std::string> scene;       // menu | training | guide | main
    std::optional<std::string> layout;      // touch | keyboard: the battle controls, this run only
    std::optional<unsigned long long> seed;
    std::optional<double> maxSeconds;
    double fixedDt = 1.0 / 200.0;
    std::optional<std::string> inputScript;
    std::optional<std::string> screenshot;
    std::optional<double> screenshotAt;
    std::optional<std::string> summary;
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<std::string> font;
    std::optional<std::string> lang;  // zh | en: the language of this run, nothing stored
    std::vector<std::string> sheet;   // CHARACTER FILE.png
    std::optional<std::string> renderSounds;
    std::optional<std::string> renderIcon;
    std::optional<std::string> record;  // write a replay of the run to this file
    std::optional<std::string> replay;  // play a replay back (its seed, battle and step with it)
    // Not on the command line: the game's executable for the runs it starts to watch a replay in
    // (this very program when unset; a test that runs the game inside itself names the game's).
    std::optional<std::string> gameExecutable;
};

struct ParseOutcome {
    std::optional<Options> options;  // set when the program should run
    int exitCode = 0;                // when it should not: 0 for --help/--version, 2 for errors
    std::string out;                 // text for standard output (help, version)
    std::string err;                 // text for standard error (the mistake, naming the option)
};

ParseOutcome ParseCommandLine(const std::vector<std::string>& args);

std::string VersionString();

}  // namespace app
