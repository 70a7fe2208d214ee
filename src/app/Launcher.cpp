#include "app/Launcher.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/HistoryTable.h"
#include "content/Battles.h"
#include "content/GameIcon.h"
#include "content/GauntletFight.h"
#include "content/Scenes.h"
#include "platform/core/Log.h"
#include "platform/core/SettingsStore.h"

namespace app {
namespace {

// Options whose features come with later parts of the game.
int NotAvailableYet(const Options& o) {
    // A boss whose row has no battle built yet.
    const content::BattleDefinition* battle = o.battle ? content::FindBattle(*o.battle) : nullptr;
    const std::string battleOption = o.battle ? "--battle " + *o.battle : std::string();
    // The texts are kept here: a view of a temporary would point at freed memory by the time it
    // is printed.
    const std::pair<bool, std::string> pending[] = {
        {battle != nullptr && !battle->Fightable(), battleOption},
        // A scene that is not built yet.
        {o.scene.has_value() && content::SceneDescriptorNamed(*o.scene) == nullptr,
         "--scene " + o.scene.value_or("")},
    };
    for (const auto& [asked, option] : pending) {
        if (!asked) continue;
        fmt::print(stderr, "qitian: {} is not available yet\n", option);
        return 2;
    }
    return 0;
}

// --render-icon DIR: the desktop icons, drawn as the window icon is.
int RenderIconFiles(const std::string& dir) {
    std::string error;
    if (!content::RenderGameIcons(dir, QITIAN_APP_ID, error)) {
        fmt::print(stderr, "qitian: --render-icon: {}\n", error);
        return 2;
    }
    fmt::print("{}/hicolor: the game's icon at every size and as SVG\n", dir);
    return 0;
}

// --list-battles: the battles built so far, for scripts that fight each one (the soak).
int ListBattles() {
    for (const content::BattleDefinition& battle : content::Battles()) {
        if (battle.Fightable()) fmt::print("{}\n", battle.name);
    }
    fmt::print("{}\n", content::kGauntletBattleName);
    return 0;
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
    platform::Log::SetPrintLevel(parsed.options->verbose ? platform::LogLevel::Info
                                                         : platform::LogLevel::Warning);
    if (int code = NotAvailableYet(*parsed.options)) return code;
    if (parsed.options->listBattles) return ListBattles();
    if (parsed.options->history)
        return PrintHistory(parsed.options->dataDir ? std::filesystem::path(*parsed.options->dataDir)
                                                    : platform::SettingsStore::DefaultDataDir());
    if (parsed.options->checkAssets) return CheckAssets(*parsed.options);
    if (!parsed.options->sheet.empty()) return RenderSheet(*parsed.options);
    if (parsed.options->renderSounds) return RenderSoundFiles(*parsed.options);
    if (parsed.options->renderIcon) return RenderIconFiles(*parsed.options->renderIcon);
    App game(std::move(*parsed.options));
    return game.Run();
}

}  // namespace app
