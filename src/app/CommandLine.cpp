/*
 * Turns the argument list into Options, or into an exit code with the text to print. The options
 * are declared on a CLI11 app that writes straight into a local Options; the arguments are then
 * reshaped where a single dash would mislead CLI11, and parsed. CLI11's exceptions for help,
 * version and mistakes are turned into results here, and two rules between options are checked
 * last. The Options are handed out after all of this has passed, so a caller can tell from their
 * presence whether to run.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdint>
#include <limits>

#include "content/Battles.h"
#include "content/GauntletFight.h"
#include "platform/core/Excerpt.h"
#include "platform/core/PlainNumber.h"

namespace app {

std::string VersionString() {
    return fmt::format("qitian {}", QITIAN_VERSION);
}

namespace {

// A value of seconds, a plain decimal within [least, most] (or (least, most] when `leastIncluded`
// is false). CLI11's own number checks let "nan" through (every comparison with it is false) and
// print the largest double in full as an upper bound.
CLI::Validator Seconds(double least, bool leastIncluded, double most) {
    // Worded once here and copied into the lambda with the bounds, because the validator is used
    // long after this call has returned.
    const std::string range = leastIncluded ? fmt::format("from {} to {}", least, most)
                                            : fmt::format("more than {} and at most {}", least, most);
    // A CLI11 validator answers with an empty string to accept and with the error text to refuse.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            const auto value = platform::ParsePlainDecimal(text);
            // Text that does not parse yields no value, and the test stops before reading it. With
            // bounds (0, 1e9], "2.5" passes, while "0" fails because 0 > 0 is false.
            const bool inRange =
                value && (leastIncluded ? *value >= least : *value > least) && *value <= most;
            if (inRange) return {};
            return fmt::format("'{}' is not a number of seconds {} (a plain decimal, e.g. 2.5)",
                               platform::Excerpt(text), range);
        },
        "SECONDS");
}

CLI::Validator WholeNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // Looks at the text itself before CLI11 converts it, so the message can quote what was
            // typed along with the full range.
            if (platform::ParseWholeNumber(text)) return {};
            return fmt::format("'{}' is not a whole number from 0 to {}", platform::Excerpt(text),
                               std::numeric_limits<std::uint64_t>::max());
        },
        "N");
}

// "-5" and "-.5" count as numbers; a lone "-", "-inf" and "-headless" do not. Numbers are left for
// CLI11 to judge instead of being reported as misspelt options.
bool LooksLikeNumber(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-' && ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.');
}

// Readies the arguments for CLI11, which reads anything that starts with one dash as short options:
// "-headless" as "-h eadless", which answers with the help, and the value in "--fixed-dt -inf" as
// an option. A value that starts with a dash is attached to its option ("--fixed-dt=-inf") so the
// option's own check names it; any other word with one dash is a wrong option (`wrong`).
std::vector<std::string> AttachDashedValues(CLI::App& cli, const std::vector<std::string>& args,
                                            std::optional<std::string>& wrong) {
    std::vector<std::string> ready;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An unknown name gives null, and so does the form "--seed=5", whose value is already
        // attached; both go on unchanged for CLI11 to deal with.
        const CLI::Option* option = arg.starts_with("--") ? cli.get_option_no_throw(arg) : nullptr;
        // Exactly one value is required: flags take none and --sheet takes two, so neither has its
        // neighbour glued on. A following word with two dashes is taken for the next option, not
        // for a value.
        if (option != nullptr && option->get_items_expected_max() == 1 && i + 1 < args.size() &&
            args[i + 1].starts_with('-') && !args[i + 1].starts_with("--")) {
            // The increment consumes the value along with its option: "--fixed-dt", "-inf" becomes
            // the single word "--fixed-dt=-inf", and the loop goes on after both.
            ready.push_back(arg + "=" + args[++i]);
            continue;
        }
        // Two-character words such as "-h" pass through, as CLI11 knows that one as its help
        // option.
        if (arg.size() > 2 && arg[0] == '-' && arg[1] != '-' && !LooksLikeNumber(arg)) {
            wrong = arg;
            // The list comes back empty here, so the caller has to look at `wrong` before using
            // it.
            return {};
        }
        ready.push_back(arg);
    }
    return ready;
}

// A replay brings its own seed, battle, difficulty, scene and frame times: given as well, they
// would only disagree with it.
void DefineReplayOptions(CLI::App& cli, Options& o) {
    auto* record =
        cli.add_option("--record", o.record, "Write a replay of the run (every input, by frame) to FILE");
    auto* replay = cli.add_option("--replay", o.replay, "Play a replay back, headless or in a window")
                       ->check(CLI::ExistingFile);
    // Giving both options makes the parse fail with an error that names them.
    replay->excludes(record);
    // get_option throws for a name that is not declared yet, so these options must already exist
    // by the time this function is called.
    for (const char* own :
         {"--battle", "--difficulty", "--scene", "--seed", "--fixed-dt", "--autoplay", "--input-script"})
        replay->excludes(cli.get_option(own));
}

// The options keep references into `o`, which must therefore outlive the parse. Those held as
// std::optional stay empty when not given, so a caller can tell an absent option from one set to
// its usual value.
void Define(CLI::App& cli, Options& o) {
    // The bosses are the rows of the battle table.
    std::vector<std::string> bosses;
    for (std::string_view name : content::BattleNames())
        bosses.emplace_back(name);
    bosses.emplace_back(content::kGauntletBattleName);  // 连战: the three in a row
    cli.add_option("--battle", o.battle, "Go straight to a boss battle")->check(CLI::IsMember(bosses));
    cli.add_option("--difficulty", o.difficulty, "Difficulty of the battle (default xingzhe)")
        ->check(CLI::IsMember({"xingzhe", "rusheng", "qitian"}));
    cli.add_option("--scene", o.scene, "Go straight to a scene")
        ->check(CLI::IsMember({"menu", "training", "guide", "main"}));
    cli.add_flag("--headless", o.headless, "Run without a window or sound card");
    cli.add_flag("--autoplay", o.autoplay, "Let the built-in bot play the fighter");
    cli.add_option("--seed", o.seed, "Seed of the random numbers (default: from the clock, logged)")
        ->check(WholeNumber());
    // Zero is excluded here, whereas --screenshot-at below includes it: a run needs some length,
    // but a frame may be saved right at the start.
    cli.add_option("--max-seconds", o.maxSeconds, "Stop after this many seconds of game time")
        ->check(Seconds(0.0, false, kLongestRunSeconds));
    cli.add_option("--fixed-dt", o.fixedDt, "Frame time of a headless run in seconds (default 0.005)")
        ->check(Seconds(kShortestFixedDt, true, kLongestFixedDt));
    cli.add_option("--input-script", o.inputScript, "Feed timed input from a file")->check(CLI::ExistingFile);
    // The pointer is kept so that --screenshot-at can require this option: a time without a file
    // to save to is an error.
    auto* shot = cli.add_option("--screenshot", o.screenshot, "Save a frame as PNG");
    cli.add_option("--screenshot-at", o.screenshotAt, "Game second at which to save the screenshot")
        ->check(Seconds(0.0, true, kLongestRunSeconds))
        ->needs(shot);
    cli.add_option("--summary", o.summary, "Write the battle's outcome as JSON");
    cli.add_option("--data-dir", o.dataDir, "Folder of the settings file (default ~/.local/share/qitian)");
    cli.add_option("--assets", o.assetsDir, "Folder of the game's data files")->check(CLI::ExistingDirectory);
    cli.add_option("--font", o.font, "Font file for the game's text")->check(CLI::ExistingFile);
    cli.add_option("--lang", o.lang, "Language of the menus and the HUD for this run: zh or en")
        ->check(CLI::IsMember({"zh", "en"}));
    cli.add_flag("--no-vsync", o.noVsync, "Do not wait for the display's refresh");
    cli.add_option("--layout", o.layout,
                   "Battle controls for this run: touch or keyboard (default: the setting)")
        ->check(CLI::IsMember({"touch", "keyboard"}));
    cli.add_flag("--verbose", o.verbose, "Show every log line on the terminal, not only warnings and errors");
    cli.add_flag("--check-assets", o.checkAssets, "Load every animation file, report errors and exit");
    cli.add_flag("--list-battles", o.listBattles,
                 "Print the battles that can be fought, one name a line, and exit");
    cli.add_flag("--history", o.history,
                 "Print the battle history of the data folder (see --data-dir) as a table, and exit");
    // The two values land in `sheet` in the order typed, the character first and the file second;
    // giving just one is a parse error.
    cli.add_option("--sheet", o.sheet, "Render a contact sheet of a character's animations")
        ->expected(2)
        ->type_name("CHARACTER FILE.png");
    cli.add_option("--render-sounds", o.renderSounds, "Write every sound of the game as WAV files into DIR");
    cli.add_option("--render-icon", o.renderIcon,
                   "Write the game's icon (PNG sizes and SVG) into DIR/hicolor");
    // Makes the parse throw CallForVersion, which ParseCommandLine catches to return the text
    // instead of printing it.
    cli.set_version_flag("--version", VersionString(), "Print the version and exit");
    // Comes last because it looks up options declared above.
    DefineReplayOptions(cli, o);
}

}  // namespace

ParseOutcome ParseCommandLine(const std::vector<std::string>& args) {
    ParseOutcome outcome;
    Options options;
    CLI::App cli{"Qitian (齐天): a side-on duel of staff against boss.", "qitian"};
    // CLI11 turns this style on by default on Windows, where an argument starting with a slash
    // would be read as an option.
    cli.allow_windows_style_options(false);
    Define(cli, options);
    std::optional<std::string> wrong;
    const std::vector<std::string> ready = AttachDashedValues(cli, args, wrong);
    // Reported before parsing: the list is empty in this case and would parse as a run without any
    // arguments.
    if (wrong) {
        outcome.exitCode = 2;
        // The hint puts one more dash before the word as typed, so "-headless" is answered with
        // "--headless".
        outcome.err = fmt::format(
            "qitian: unknown option '{}': the options are written with two dashes, e.g. -{}\n"
            "Run 'qitian --help' for the options.\n",
            platform::Excerpt(*wrong), platform::Excerpt(*wrong));
        return outcome;
    }
    // CLI11 takes the arguments of this overload from the back of the vector, so it needs them in
    // reverse order.
    std::vector<std::string> reversed(ready.rbegin(), ready.rend());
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
    // Checked after the parse, so --help and --version are answered even next to such a
    // combination.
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
    // Each earlier return leaves the options unset, which tells the caller not to start the game.
    outcome.options = std::move(options);
    return outcome;
}

}  // namespace app
