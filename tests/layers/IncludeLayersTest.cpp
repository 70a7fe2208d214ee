// Holds the line between the layers of src/: every `#include "…"` of every source file is checked
// against the table of what each folder may include. Dependencies point downwards only: content
// over the game's subsystems, the subsystems over the platform, and inside the platform each module
// over the ones it is built on. A wrong include fails here, named by file, line and include.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// The game's subsystems, lowest first: each may include itself and those before it. The shell
// carries the event channels, the statistics, the time scale and the types every subsystem shares
// (the input definition, bosses, difficulties and the combat record); the menus and the battle flow
// come last because they reach everything below them. CMakeLists.txt builds them in this order.
const std::vector<std::string> kGameFolders{"shell",        "queue",   "player", "enemy", "bosses",
                                            "presentation", "effects", "audio",  "ui"};

// The platform's modules and what each is built on (as in CMakeLists.txt); core knows only itself.
const std::map<std::string, std::set<std::string>> kPlatformModules{
    {"platform/core", {}},
    {"platform/physics", {"platform/core"}},
    {"platform/render", {"platform/core"}},
    {"platform/animation", {"platform/core", "platform/render"}},
    {"platform/audio", {"platform/core"}},
    {"platform/input", {"platform/core"}},
    {"platform/ui", {"platform/core", "platform/render", "platform/input"}},
};

// Folder -> the folders its files may include (besides itself).
std::map<std::string, std::set<std::string>> AllowedTable() {
    std::map<std::string, std::set<std::string>> table = kPlatformModules;
    std::set<std::string> below;
    for (const auto& [module, unused] : kPlatformModules)
        below.insert(module);
    for (const std::string& folder : kGameFolders) {
        table[folder] = below;
        below.insert(folder);
    }
    table["content"] = below;
    below.insert("content");
    table["app"] = below;
    return table;
}

// The layer a path under src/ belongs to: "platform/<module>" inside the platform, otherwise its
// first folder ("content/sound/Cues.h" is "content"). Empty for a file at the top of src/.
std::string LayerOf(const std::string& relativePath) {
    const auto slash = relativePath.find('/');
    if (slash == std::string::npos) return "";
    const std::string first = relativePath.substr(0, slash);
    if (first != "platform") return first;
    const auto second = relativePath.find('/', slash + 1);
    return second == std::string::npos ? first : relativePath.substr(0, second);
}

struct Violation {
    std::string file;  // relative to the source root
    int line = 0;
    std::string include;
    std::string why;
};

std::string Describe(const Violation& v) {
    return "src/" + v.file + ":" + std::to_string(v.line) + ": #include \"" + v.include + "\" — " + v.why;
}

std::string Join(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(nothing)" : out;
}

// Every quoted include under `root` that its folder may not make, or that names no file there.
std::vector<Violation> CheckIncludes(const fs::path& root,
                                     const std::map<std::string, std::set<std::string>>& table) {
    std::vector<Violation> found;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string file = fs::relative(path, root).generic_string();
        const std::string layer = LayerOf(file);
        const auto allowed = table.find(layer);
        std::ifstream in(path);
        std::string text;
        int lineNumber = 0;
        while (std::getline(in, text)) {
            ++lineNumber;
            const auto hash = text.find_first_not_of(" \t");
            if (hash == std::string::npos || text.compare(hash, 1, "#") != 0) continue;
            const auto keyword = text.find_first_not_of(" \t", hash + 1);
            if (keyword == std::string::npos || text.compare(keyword, 7, "include") != 0) continue;
            const auto open = text.find('"', keyword + 7);
            if (open == std::string::npos) continue;  // <system> headers are the libraries' business
            const auto close = text.find('"', open + 1);
            if (close == std::string::npos) continue;
            const std::string include = text.substr(open + 1, close - open - 1);
            if (allowed == table.end()) {
                found.push_back({file, lineNumber, include,
                                 "the folder " + (layer.empty() ? std::string("src/") : layer) +
                                     " has no place in the table of layers"});
                continue;
            }
            if (!fs::exists(root / include)) {
                found.push_back(
                    {file, lineNumber, include, "no such file under src/ (includes are written from src/)"});
                continue;
            }
            const std::string target = LayerOf(include);
            if (target == layer || allowed->second.count(target) != 0) continue;
            found.push_back({file, lineNumber, include,
                             layer + " may include only " + layer + " and: " + Join(allowed->second)});
        }
    }
    return found;
}

fs::path SourceRoot() {
    return fs::path(QITIAN_TESTS_DIR).parent_path() / "src";
}

TEST(IncludeLayersTest, EveryIncludeInTheSourceTreePointsDownwards) {
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::is_directory(root / "platform")) << root;
    const std::vector<Violation> violations = CheckIncludes(root, AllowedTable());
    std::ostringstream report;
    for (const Violation& v : violations)
        report << Describe(v) << "\n";
    EXPECT_TRUE(violations.empty()) << violations.size() << " include(s) against the layers:\n"
                                    << report.str();
}

TEST(IncludeLayersTest, EveryFolderOfTheSourceTreeHasAPlaceInTheTable) {
    const auto table = AllowedTable();
    for (const auto& entry : fs::directory_iterator(SourceRoot())) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        if (name == "platform") {
            for (const auto& module : fs::directory_iterator(entry.path())) {
                if (!module.is_directory()) continue;
                const std::string moduleName = "platform/" + module.path().filename().string();
                EXPECT_TRUE(table.count(moduleName)) << "src/" << moduleName;
            }
        } else {
            EXPECT_TRUE(table.count(name)) << "src/" << name;
        }
    }
}

// The checker itself, on a small tree of its own: it must name the file, the line and the include.
class IncludeCheckerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            fs::temp_directory_path() /
            ("qitian_layers_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file) << text;
    }

    fs::path root_;
};

TEST_F(IncludeCheckerTest, NamesEachIncludeThatPointsUpwardsOrSideways) {
    Write("platform/core/Time.h", "#pragma once\n");
    Write("platform/render/Renderer.h", "#pragma once\n#include \"platform/core/Time.h\"\n");
    Write("shell/Channels.h", "#pragma once\n#include \"platform/render/Renderer.h\"\n");
    Write("player/Data.h", "#pragma once\n#include \"shell/Channels.h\"\n");
    Write("platform/core/Log.cpp",
          "// the platform knows nothing of the game\n#include <string>\n  #  include \"player/Data.h\"\n");
    Write("shell/UIManager.cpp", "#include \"shell/Channels.h\"\n#include \"player/Data.h\"\n");
    Write("content/menu/Menu.cpp", "#include \"player/Data.h\"\n#include \"platform/core/Time.h\"\n");

    const std::vector<Violation> found = CheckIncludes(root_, AllowedTable());

    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].file, "platform/core/Log.cpp");
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[0].include, "player/Data.h");
    EXPECT_EQ(Describe(found[0]),
              "src/platform/core/Log.cpp:3: #include \"player/Data.h\" — platform/core may include "
              "only platform/core and: (nothing)");
    EXPECT_EQ(found[1].file, "shell/UIManager.cpp");
    EXPECT_EQ(found[1].line, 2);
    EXPECT_EQ(found[1].include, "player/Data.h");
}

TEST_F(IncludeCheckerTest, NamesIncludesOfMissingFilesAndFoldersOutsideTheTable) {
    Write("shell/Channels.h", "#pragma once\n#include \"platform/input/PlayerInputControl.h\"\n");
    Write("tools/Gen.cpp", "#include \"shell/Channels.h\"\n");

    const std::vector<Violation> found = CheckIncludes(root_, AllowedTable());

    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].file, "shell/Channels.h");
    EXPECT_EQ(found[0].line, 2);
    EXPECT_NE(found[0].why.find("no such file"), std::string::npos) << found[0].why;
    EXPECT_EQ(found[1].file, "tools/Gen.cpp");
    EXPECT_NE(found[1].why.find("no place in the table"), std::string::npos) << found[1].why;
}

struct TableCase {
    const char* from;
    const char* to;
    bool allowed;
};

class LayerTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(LayerTableTest, FollowsTheOrderOfTheLayers) {
    const auto table = AllowedTable();
    const TableCase& c = GetParam();
    ASSERT_TRUE(table.count(c.from)) << c.from;
    EXPECT_EQ(table.at(c.from).count(c.to) != 0, c.allowed) << c.from << " -> " << c.to;
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayerTableTest,
    ::testing::Values(TableCase{"platform/ui", "platform/input", true},
                      TableCase{"platform/input", "platform/ui", false},
                      TableCase{"platform/core", "shell", false},
                      TableCase{"platform/render", "content", false},
                      TableCase{"shell", "platform/audio", true}, TableCase{"shell", "queue", false},
                      TableCase{"shell", "player", false}, TableCase{"queue", "shell", true},
                      TableCase{"queue", "player", false}, TableCase{"player", "queue", true},
                      TableCase{"player", "ui", false}, TableCase{"bosses", "enemy", true},
                      TableCase{"audio", "enemy", true}, TableCase{"ui", "bosses", true},
                      TableCase{"ui", "content", false}, TableCase{"content", "ui", true},
                      TableCase{"content", "app", false}, TableCase{"app", "content", true}));

}  // namespace
