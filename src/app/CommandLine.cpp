#include "app/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

namespace app {

std::string VersionString() {
    return fmt::format("qitian {}", QITIAN_VERSION);
}

namespace {

void Define(CLI::App& cli, Options& o) {
    cli.add_option("--battle", o.battle, "Go straight to a boss battle")
        ->check(CLI::IsMember({"guangzhi", "tiger", "dasheng"}));
    cli.add_option("--difficulty", o.difficulty, "Difficulty of the battle (default xingzhe)")
        ->check(CLI::IsMember({"xingzhe", "rusheng", "qitian"}));
    cli.add_option("--scene", o.scene, "Go straight to a scene")
        ->check(CLI::IsMember({"training", "guide", "main"}));
    cli.add_flag("--headless", o.headless, "Run without a window or sound card");
    cli.add_flag("--autoplay", o.autoplay, "Let the built-in bot play the fighter");
    cli.add_option("--seed", o.seed, "Seed of the random numbers (default: from the clock, logged)");
    cli.add_option("--max-seconds", o.maxSeconds, "Stop after this many seconds of game time")
        ->check(CLI::PositiveNumber);
    cli.add_option("--fixed-dt", o.fixedDt, "Frame time of a headless run in seconds (default 0.005)")
        ->check(CLI::Range(0.0001, 0.1));
    cli.add_option("--input-script", o.inputScript, "Feed timed input from a file")->check(CLI::ExistingFile);
    auto* shot = cli.add_option("--screenshot", o.screenshot, "Save a frame as PNG");
    cli.add_option("--screenshot-at", o.screenshotAt, "Game second at which to save the screenshot")
        ->check(CLI::NonNegativeNumber)
        ->needs(shot);
    cli.add_option("--summary", o.summary, "Write the battle's outcome as JSON");
    cli.add_option("--data-dir", o.dataDir, "Folder of the settings file (default ~/.local/share/qitian)");
    cli.add_option("--assets", o.assetsDir, "Folder of the game's data files")->check(CLI::ExistingDirectory);
    cli.add_option("--font", o.font, "Font file for the game's text")->check(CLI::ExistingFile);
    cli.add_flag("--no-vsync", o.noVsync, "Do not wait for the display's refresh");
    cli.add_flag("--check-assets", o.checkAssets, "Load every animation file, report errors and exit");
    cli.add_option("--sheet", o.sheet, "Render a contact sheet of a character's animations")
        ->expected(2)
        ->type_name("CHARACTER FILE.png");
    cli.add_option("--render-sounds", o.renderSounds, "Write every sound of the game as WAV files into DIR");
    cli.add_option("--render-icon", o.renderIcon,
                   "Write the game's icon (PNG sizes and SVG) into DIR/hicolor");
    cli.set_version_flag("--version", VersionString(), "Print the version and exit");
}

}  // namespace

ParseOutcome ParseCommandLine(const std::vector<std::string>& args) {
    ParseOutcome outcome;
    Options options;
    CLI::App cli{"Qitian (齐天): a side-on duel of staff against boss.", "qitian"};
    cli.allow_windows_style_options(false);
    Define(cli, options);
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        outcome.out = cli.help();
        return outcome;
    } catch (const CLI::CallForVersion&) {
        outcome.out = VersionString() + "\n";
        return outcome;
    } catch (const CLI::ParseError& e) {
        outcome.exitCode = 2;
        outcome.err = fmt::format("qitian: {}\nRun 'qitian --help' for the options.\n", e.what());
        return outcome;
    }
    if (options.difficulty && !options.battle) {
        outcome.exitCode = 2;
        outcome.err = "qitian: --difficulty needs --battle\n";
        return outcome;
    }
    if (options.battle && options.scene) {
        outcome.exitCode = 2;
        outcome.err = "qitian: choose either --battle or --scene, not both\n";
        return outcome;
    }
    outcome.options = std::move(options);
    return outcome;
}

}  // namespace app
