/*
 * Checks that controllers loaded by name are cached in one shared library, and that a failed load
 * is logged and leaves nothing behind. Each test points the library at the test data folder before
 * loading.
 */
#include "platform/animation/ControllerLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "support/TestPaths.h"

namespace platform {
namespace {

const std::filesystem::path kData = platform::testing::TestSourceDir("platform/animation") / "data";

class ControllerLibraryTest : public ::testing::Test {
  protected:
    // The library is a single instance that outlives each test, so the asset cache is cleared in
    // between.
    void TearDown() override { Assets::Clear(); }
    LogCapture log;
};

TEST_F(ControllerLibraryTest, LoadsOnceAndSharesTheController) {
    ControllerLibrary& library = ControllerLibrary::Shared();
    library.SetDirectory(kData);
    ControllerLoadResult first = library.Load("good");
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(library.IsLoaded("good.json"));
    // With or without the extension the name means the same entry, so both loads give one
    // controller.
    ControllerLoadResult second = library.Load("good.json");
    EXPECT_EQ(first.controller, second.controller);
    EXPECT_EQ(&ControllerLibrary::Shared(), &library);
}

TEST_F(ControllerLibraryTest, ABadFileIsLoggedAndNotCached) {
    ControllerLibrary& library = ControllerLibrary::Shared();
    library.SetDirectory(kData);
    ControllerLoadResult result = library.Load("bad");
    ASSERT_FALSE(result.ok());
    EXPECT_FALSE(library.IsLoaded("bad"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "bad.json: layer \"Base\" state \"idle\": clip: unknown clip \"idel\""));
}

}  // namespace
}  // namespace platform
