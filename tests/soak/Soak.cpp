// qitian-soak: many seeded battles of the real game, each with the bot and a seeded stream of random
// key and pad presses on top, each checked afterwards from its summary and its data folder. Run by
// scripts/soak, which says which bosses and difficulties there are.
//
//   qitian-soak --game EXE --runs N --bosses "a b" --difficulties "x y z" --work DIR [--jobs J]
//   qitian-soak --check DIR      (the checks alone, on one battle's folder)
//
// Prints a table per boss and difficulty and, for every failed battle, what was wrong and the
// command that plays it again. Exit 0 when every battle passed, 1 when one failed, 2 on bad use.
#include <fmt/format.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/PlainNumber.h"
#include "platform/core/Random.h"

namespace {

namespace fs = std::filesystem;

struct Battle {
    std::string boss, difficulty;
    unsigned long long seed = 0;
    fs::path dir;
    std::string command;  // as a person would type it to play the battle again
    int exitCode = -1;
    std::string outcome;
    double battleTime = 0.0;
    std::vector<std::string> problems;
};

std::string Quote(const std::string& word) {
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The controls a person presses in a fight, on the keyboard and on a pad.
constexpr const char* kKeys[] = {"<Keyboard>/a", "<Keyboard>/d", "<Keyboard>/space", "<Keyboard>/h",
                                 "<Keyboard>/j", "<Keyboard>/r", "<Keyboard>/u",     "<Keyboard>/i",
                                 "<Keyboard>/1", "<Keyboard>/2", "<Keyboard>/3",     "<Keyboard>/w"};
constexpr const char* kPadButtons[] = {"<Gamepad>/buttonSouth",  "<Gamepad>/buttonWest",
                                       "<Gamepad>/buttonEast",   "<Gamepad>/buttonNorth",
                                       "<Gamepad>/leftShoulder", "<Gamepad>/rightShoulder"};

// A minute and a half of presses and stick moves at random moments, from the battle's seed.
std::string RandomInput(unsigned long long seed) {
    platform::RandomStream dice(seed * 0x9E3779B97F4A7C15ull + 1);
    struct Event {
        double time;
        std::string path, value;
    };
    std::vector<Event> events;
    for (double t = 3.0; t < 90.0; t += 0.1 + 0.7 * dice.Value()) {
        const double hold = 0.03 + 0.4 * dice.Value();
        const float kind = dice.Value();
        if (kind < 0.55f) {
            const char* key =
                kKeys[static_cast<std::size_t>(dice.Value() * std::size(kKeys)) % std::size(kKeys)];
            events.push_back({t, key, "down"});
            events.push_back({t + hold, key, "up"});
        } else if (kind < 0.85f) {
            const char* button = kPadButtons[static_cast<std::size_t>(dice.Value() * std::size(kPadButtons)) %
                                             std::size(kPadButtons)];
            events.push_back({t, button, "down"});
            events.push_back({t + hold, button, "up"});
        } else {
            events.push_back({t, "<Gamepad>/leftStick/x", fmt::format("{:.2f}", 2.0 * dice.Value() - 1.0)});
            events.push_back({t + hold, "<Gamepad>/leftStick/x", "0"});
        }
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    std::string text = fmt::format("# random presses of soak seed {}\n", seed);
    for (const Event& e : events)
        text += fmt::format("{:.3f} {} {}\n", e.time, e.path, e.value);
    return text;
}

bool IsNumber(const nlohmann::json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

// Every number of the summary, however deep: a NaN or an infinity is written as null.
void FindNonNumbers(const nlohmann::json& j, const std::string& where, std::vector<std::string>& problems) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            FindNonNumbers(it.value(), where.empty() ? it.key() : where + "." + it.key(), problems);
    } else if (j.is_null() || (j.is_number() && !std::isfinite(j.get<double>()))) {
        problems.push_back(fmt::format("{} is not a number ({})", where, j.dump()));
    }
}

void Check(Battle& b) {
    auto& p = b.problems;
    if (b.exitCode != 0) p.push_back(fmt::format("the game exited with {}", b.exitCode));
    std::ifstream in(b.dir / "summary.json");
    const nlohmann::json s = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!s.is_object()) {
        p.push_back("no summary was written");
        return;
    }
    FindNonNumbers(s, "", p);
    b.outcome = s.value("outcome", "");
    if (b.outcome != "victory" && b.outcome != "defeat")
        p.push_back(fmt::format("the battle did not end (outcome '{}')", b.outcome));
    const nlohmann::json& time = s["battleTime"];
    b.battleTime = IsNumber(time) ? time.get<double>() : 0.0;

    // Health within [0, max], and the outcome the health says.
    double finals[2] = {0, 0};
    const char* fighters[] = {"playerHealth", "bossHealth"};
    for (int i = 0; i < 2; ++i) {
        const nlohmann::json& h = s[fighters[i]];
        if (!h.is_object() || !IsNumber(h["max"]) || !IsNumber(h["final"])) {
            p.push_back(fmt::format("{} is missing", fighters[i]));
            continue;
        }
        const double max = h["max"], final = h["final"];
        finals[i] = final;
        if (!(max > 0.0) || final < 0.0 || final > max)
            p.push_back(fmt::format("{} {} is outside [0, {}]", fighters[i], final, max));
    }
    if (b.outcome == "victory" && !(finals[1] == 0.0 && finals[0] > 0.0))
        p.push_back(fmt::format("a victory with the boss at {} and the fighter at {}", finals[1], finals[0]));
    if (b.outcome == "defeat" && !(finals[0] == 0.0 && finals[1] > 0.0))
        p.push_back(fmt::format("a defeat with the fighter at {} and the boss at {}", finals[0], finals[1]));

    // Both fighters between the walls, the whole battle through.
    const nlohmann::json& arena = s["arena"];
    if (!arena.is_object() || !IsNumber(arena["left"]) || !IsNumber(arena["right"])) {
        p.push_back("the summary has no arena");
    } else {
        for (const char* who : {"playerX", "bossX"}) {
            const nlohmann::json& x = s[who];
            if (!x.is_object() || !IsNumber(x["min"]) || !IsNumber(x["max"])) {
                p.push_back(fmt::format("the summary has no {}", who));
            } else if (x["min"].get<double>() < arena["left"].get<double>() ||
                       x["max"].get<double>() > arena["right"].get<double>()) {
                p.push_back(fmt::format("{} went from {} to {}, outside the arena's {} .. {}", who,
                                        x["min"].dump(), x["max"].dump(), arena["left"].dump(),
                                        arena["right"].dump()));
            }
        }
    }

    // The best time the data folder now holds: the battle's time after a victory (the folder
    // starts empty, so it is always a record), nothing after a defeat.
    std::ifstream settingsFile(b.dir / "data" / "settings.json");
    const nlohmann::json settings =
        settingsFile ? nlohmann::json::parse(settingsFile, nullptr, false) : nlohmann::json();
    const std::string key = s.value("bestTimeKey", "");
    if (key.empty()) {
        p.push_back("the summary names no best-time key");
    } else if (b.outcome == "victory") {
        if (!settings.is_object() || !settings.contains(key) || !IsNumber(settings[key])) {
            p.push_back(fmt::format("a victory but no best time stored under '{}'", key));
        } else if (static_cast<float>(settings[key].get<double>()) != static_cast<float>(b.battleTime)) {
            p.push_back(fmt::format("the stored best time {} is not the battle's {}", settings[key].dump(),
                                    time.dump()));
        }
        if (s.value("newRecord", false) != true) p.push_back("a first victory that is not a new record");
    } else if (settings.is_object() && settings.contains(key)) {
        p.push_back(fmt::format("no victory, yet a best time {} was stored", settings[key].dump()));
    }
}

int Run(Battle& b, const std::string& game) {
    fs::remove_all(b.dir);
    fs::create_directories(b.dir);
    std::ofstream(b.dir / "input.txt") << RandomInput(b.seed);
    b.command = fmt::format(
        "{} --headless --battle {} --difficulty {} --autoplay --seed {} --max-seconds 600 --input-script {} "
        "--summary {} --data-dir {}",
        Quote(game), b.boss, b.difficulty, b.seed, Quote((b.dir / "input.txt").string()),
        Quote((b.dir / "summary.json").string()), Quote((b.dir / "data").string()));
    const std::string line = b.command + " > " + Quote((b.dir / "log.txt").string()) + " 2>&1";
    const int status = std::system(line.c_str());
    b.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    Check(b);
    return 0;
}

std::optional<std::string> Arg(const std::vector<std::string>& args, const std::string& name) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == name) return args[i + 1];
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // --check DIR: the checks alone, on the folder of a battle that has run (summary.json, data/).
    if (const auto dir = Arg(args, "--check")) {
        Battle b;
        b.dir = *dir;
        b.exitCode = 0;
        Check(b);
        for (const std::string& problem : b.problems)
            fmt::print("{}: {}\n", *dir, problem);
        return b.problems.empty() ? 0 : 1;
    }
    const auto game = Arg(args, "--game"), work = Arg(args, "--work");
    const auto runs = platform::ParseWholeNumber(Arg(args, "--runs").value_or("10"));
    const auto jobs = platform::ParseWholeNumber(Arg(args, "--jobs").value_or("4"));
    const auto bosses = Words(Arg(args, "--bosses").value_or("")),
               difficulties = Words(Arg(args, "--difficulties").value_or(""));
    if (!game || !work || !runs || *runs == 0 || *runs > 10000 || !jobs || *jobs == 0 || bosses.empty() ||
        difficulties.empty()) {
        fmt::print(stderr,
                   "usage: qitian-soak --game EXE --work DIR --bosses \"B ...\" --difficulties \"D ...\" "
                   "[--runs N (1..10000)] [--jobs J]\n");
        return 2;
    }

    std::vector<Battle> battles;
    for (const std::string& boss : bosses) {
        for (const std::string& difficulty : difficulties) {
            for (unsigned long long seed = 1; seed <= *runs; ++seed) {
                Battle b;
                b.boss = boss;
                b.difficulty = difficulty;
                b.seed = seed;
                b.dir = fs::path(*work) / fmt::format("{}-{}-{}", boss, difficulty, seed);
                battles.push_back(std::move(b));
            }
        }
    }
    // A few at a time, each in its own process and folder.
    for (std::size_t first = 0; first < battles.size(); first += *jobs) {
        std::vector<std::future<int>> running;
        for (std::size_t i = first; i < std::min(battles.size(), first + *jobs); ++i)
            running.push_back(std::async(std::launch::async, Run, std::ref(battles[i]), *game));
        for (auto& r : running)
            r.get();
    }

    fmt::print("{:<10} {:<10} {:>5} {:>8} {:>7} {:>7} {:>9} {:>9}\n", "boss", "difficulty", "runs", "victory",
               "defeat", "failed", "shortest", "longest");
    int failed = 0;
    for (const std::string& boss : bosses) {
        for (const std::string& difficulty : difficulties) {
            int n = 0, victories = 0, defeats = 0, bad = 0;
            double shortest = 0.0, longest = 0.0;
            for (const Battle& b : battles) {
                if (b.boss != boss || b.difficulty != difficulty) continue;
                shortest = n == 0 ? b.battleTime : std::min(shortest, b.battleTime);
                longest = std::max(longest, b.battleTime);
                ++n;
                victories += b.outcome == "victory";
                defeats += b.outcome == "defeat";
                bad += !b.problems.empty();
            }
            failed += bad;
            fmt::print("{:<10} {:<10} {:>5} {:>8} {:>7} {:>7} {:>8.1f}s {:>8.1f}s\n", boss, difficulty, n,
                       victories, defeats, bad, shortest, longest);
        }
    }
    for (const Battle& b : battles) {
        if (b.problems.empty()) continue;
        fmt::print("\nFAILED {} {} seed {}:\n", b.boss, b.difficulty, b.seed);
        for (const std::string& problem : b.problems)
            fmt::print("  - {}\n", problem);
        fmt::print("  again: rm -rf {} && {}\n", Quote((b.dir / "data").string()), b.command);
    }
    fmt::print("\n{} of {} battles passed every check (work folder {})\n", battles.size() - failed,
               battles.size(), *work);
    return failed == 0 ? 0 : 1;
}
