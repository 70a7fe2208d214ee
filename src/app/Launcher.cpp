#include "app/Launcher.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

namespace app {
namespace {

// Options whose features come with later parts of the game.
int NotAvailableYet(const Options& o) {
    const char* missing = nullptr;
    if (o.battle)
        missing = "--battle";
    else if (o.scene)
        missing = "--scene";
    else if (o.autoplay)
        missing = "--autoplay";
    else if (o.summary)
        missing = "--summary";
    else if (!o.sheet.empty())
        missing = "--sheet";
    else if (o.renderSounds)
        missing = "--render-sounds";
    else if (o.inputScript)
        missing = "--input-script";
    else if (o.screenshot)
        missing = "--screenshot";
    else if (o.checkAssets)
        missing = "--check-assets";
    else if (o.font)
        missing = "--font";
    if (missing == nullptr) return 0;
    fmt::print(stderr, "qitian: {} is not available yet\n", missing);
    return 2;
}

}  // namespace

int RunQitian(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    ParseOutcome parsed = ParseCommandLine(args);
    if (!parsed.out.empty()) fmt::print("{}", parsed.out);
    if (!parsed.err.empty()) fmt::print(stderr, "{}", parsed.err);
    if (!parsed.options) return parsed.exitCode;
    if (int code = NotAvailableYet(*parsed.options)) return code;
    App game(std::move(*parsed.options));
    return game.Run();
}

}  // namespace app
