// Pad mappings a player puts beside the settings: read into SDL's controller database when there,
// reported and passed over when SDL cannot use them.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/App.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

class ControllerMappingsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& text) { std::ofstream(dir / app::kControllerMappingsFile) << text; }

    fs::path dir = fs::path(::testing::TempDir()) / ("qitian-padmaps-" + std::to_string(::getpid()));
    platform::LogCapture log;
};

// A pad SDL knows nothing of, by its GUID; mapped, SDL names it as the file says.
constexpr const char* kGuid = "03000000ffff0000feca000001000000";

TEST_F(ControllerMappingsTest, AMappingInTheFileIsAddedToSdlsDatabase) {
    Write(std::string("# our own pads\n") + kGuid + ",Qitian Test Pad,a:b0,b:b1,x:b2,y:b3,platform:Linux,\n");
    app::AddControllerMappings(dir);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "1 pad mappings"));
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(kGuid));
    ASSERT_NE(mapping, nullptr);
    EXPECT_NE(std::string(mapping).find("Qitian Test Pad"), std::string::npos);
    SDL_free(mapping);
}

TEST_F(ControllerMappingsTest, AFileOfNothingUsableIsReportedAndStopsNothing) {
    Write("this is not a mapping\n\x01\x02\x03 nor this\n");
    app::AddControllerMappings(dir);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, app::kControllerMappingsFile));
}

TEST_F(ControllerMappingsTest, NoFileIsNoMessage) {
    app::AddControllerMappings(dir);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
