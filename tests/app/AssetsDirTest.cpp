// Where the game finds its data, on fake layouts of a build tree, an installed prefix and a source
// tree: the installed game must never fall back to the tree it was built from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/App.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class AssetsDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::path(::testing::TempDir()) / ("qitian-assets-dir-" + std::to_string(::getpid()));
        fs::remove_all(root);
        build = root / "build";
        source = root / "src" / "assets";
        fs::create_directories(build / "tests");
        fs::create_directories(source);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path Find(const fs::path& exe) const { return FindAssetsDirFor(exe, build, source); }

    fs::path root, build, source;
};

TEST_F(AssetsDirTest, InstalledPrefixUsesItsShareFolderWhereverItWasMoved) {
    const fs::path prefix = root / "moved" / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "qitian" / "assets");
    EXPECT_EQ(Find(prefix / "bin" / "qitian"), prefix / "share" / "qitian" / "assets");
}

TEST_F(AssetsDirTest, AssetsBesideTheExecutableComeFirst) {
    const fs::path prefix = root / "portable";
    fs::create_directories(prefix / "bin" / "assets");
    fs::create_directories(prefix / "share" / "qitian" / "assets");
    EXPECT_EQ(Find(prefix / "bin" / "qitian"), prefix / "bin" / "assets");
    fs::create_directories(build / "assets");
    EXPECT_EQ(Find(build / "qitian"), build / "assets");
}

TEST_F(AssetsDirTest, OnlyExecutablesInsideTheBuildTreeFallBackToTheSourceTree) {
    struct Case {
        fs::path exe;
        bool usesSource;
    };
    const Case cases[] = {
        {build / "qitian", true},
        {build / "tests" / "test_app", true},
        {build / "tests" / ".." / "qitian", true},
        // A sibling whose name merely begins like the build folder's is not inside it.
        {root / "build-copy" / "qitian", false},
        {root / "elsewhere" / "bin" / "qitian", false},
        {root / "qitian", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exe.string());
        const fs::path found = Find(c.exe);
        if (c.usesSource) {
            EXPECT_EQ(found, source);
        } else {
            EXPECT_NE(found, source);
            // Nothing found: the installed location, which an error message then names.
            EXPECT_EQ(found, c.exe.parent_path().parent_path() / "share" / "qitian" / "assets");
        }
    }
}

TEST_F(AssetsDirTest, TheAssetsOptionOverridesTheSearch) {
    Options options;
    options.assetsDir = (root / "chosen").string();
    EXPECT_EQ(FindAssetsDir(options), root / "chosen");
}

}  // namespace
}  // namespace app
