// The list of the animation files the battles need, and a battle's loading of them: the real files
// load, and a copy of them with one file missing or one value broken is refused by file, place and
// field.

#include "content/CharacterAnimations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/Content.h"
#include "platform/animation/ControllerLibrary.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Checks which animation files each battle asks for, then loads them through the shared
// ControllerLibrary, first from the real directory and then from a temporary copy with one defect
// at a time. The real files come from the directory named by QITIAN_ASSETS or, when it is unset,
// from "assets" under the working directory. Since the library is shared by the whole process, a
// test points it at a directory before loading, and the fixture empties it and puts the default
// directory back afterwards.
fs::path AnimationDir() {
    const char* env = std::getenv("QITIAN_ASSETS");
    return fs::path(env ? env : "assets") / "animation";
}

class CharacterAnimationsTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterContent(); }
    void TearDown() override {
        platform::ControllerLibrary::Shared().Clear();
        platform::ControllerLibrary::Shared().SetDirectory("assets/animation");
    }
};

TEST_F(CharacterAnimationsTest, TheListNamesTheFightersOfEveryBattle) {
    const auto battle = BattleAnimationFiles("guangzhi");
    // Copied into a vector so that the order is compared as well as the names.
    EXPECT_EQ(std::vector<std::string_view>(battle.begin(), battle.end()),
              (std::vector<std::string_view>{"player", "guangzhi"}));
    const auto tiger = BattleAnimationFiles("tiger");
    EXPECT_EQ(std::vector<std::string_view>(tiger.begin(), tiger.end()),
              (std::vector<std::string_view>{"player", "tiger"}));
    const auto dasheng = BattleAnimationFiles("dasheng");
    EXPECT_EQ(std::vector<std::string_view>(dasheng.begin(), dasheng.end()),
              (std::vector<std::string_view>{"player", "dasheng"}));
    EXPECT_TRUE(BattleAnimationFiles("monkey").empty()) << "a battle that does not exist needs nothing";
    // The sparring adept of the main and guide scenes comes after the battles' fighters.
    EXPECT_EQ(AnimationFilesTheGameNeeds(),
              (std::vector<std::string_view>{"player", "dasheng", "tiger", "guangzhi", "taros"}));

    platform::ControllerLibrary::Shared().SetDirectory(AnimationDir());
    const auto error = LoadBattleAnimations("guangzhi");
    // The streamed text is evaluated only on failure, so an empty error is never dereferenced.
    EXPECT_FALSE(error) << error->ToString();
    for (std::string_view file : battle)
        EXPECT_TRUE(platform::ControllerLibrary::Shared().IsLoaded(file)) << file;
}

TEST_F(CharacterAnimationsTest, ABattleWhoseFileDoesNotLoadIsRefusedByFilePlaceAndField) {
    const fs::path dir = fs::path(::testing::TempDir()) / "qitian-battle-animations";
    // The reading stream is a temporary that closes at the end of its statement, before the same
    // path is opened again and truncated for writing.
    auto edit = [&](const char* file, const std::function<void(json&)>& change) {
        json j = json::parse(std::ifstream(dir / file));
        change(j);
        std::ofstream(dir / file) << j.dump();
    };
    // breakIt is stored here and runs only when its row is reached. An empty field goes with a
    // defect of the whole file, and message need only be a part of the reported text.
    struct Row {
        const char* title;
        std::function<void()> breakIt;
        const char* file;
        const char* location;
        const char* field;
        const char* message;
    };
    // The numeric rows use values that JSON can hold: 1e308 still fits a double, and 1e38 even
    // fits a float, yet both must be refused as too large.
    const Row rows[] = {
        {"deleted", [&] { fs::remove(dir / "guangzhi.json"); }, "guangzhi.json", "file", "", "no such file"},
        {"not JSON", [&] { std::ofstream(dir / "guangzhi.json") << "{\"layers\": ["; }, "guangzhi.json",
         "file", "", "not valid JSON"},
        {"endless clip", [&] { edit("guangzhi.json", [](json& j) { j["clips"][0]["length"] = 1e308; }); },
         "guangzhi.json", "clip \"idle\"", "length", "too large"},
        {"runaway speed",
         [&] { edit("player.json", [](json& j) { j["layers"][0]["states"][0]["speed"] = 1e38; }); },
         "player.json", "layer \"Base\" state \"idle\"", "speed", "too large"},
        {"int default of 2^63",
         [&] {
             edit("player.json", [](json& j) {
                 // Inserted at the front so that the error's index is known to be 0. The default
                 // is 2^63, one more than the largest signed 64-bit integer, 9223372036854775807.
                 j["parameters"].insert(
                     j["parameters"].begin(),
                     json{{"name", "overflow"}, {"type", "int"}, {"default", 9223372036854775808ull}});
             });
         },
         "player.json", "parameters", "[0].default", "too large"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title);
        // Each row starts from fresh copies, so the defect of the row before cannot be the one
        // reported; copy_file would also fail on a file that already exists.
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* file : {"player.json", "guangzhi.json"})
            fs::copy_file(AnimationDir() / file, dir / file);
        r.breakIt();
        // Emptied so that a controller loaded earlier cannot stand in for the broken file.
        platform::ControllerLibrary::Shared().Clear();
        platform::ControllerLibrary::Shared().SetDirectory(dir);
        const auto error = LoadBattleAnimations("guangzhi");
        // The error is dereferenced below, so a load that wrongly succeeds must end the test here.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, r.file);
        EXPECT_EQ(error->location, r.location);
        EXPECT_EQ(error->field, r.field);
        EXPECT_NE(error->message.find(r.message), std::string::npos) << error->ToString();
    }
    // Skipped when the assertion above ends the test early; the next run's first row then removes
    // what was left.
    fs::remove_all(dir);
}

}  // namespace
}  // namespace content
