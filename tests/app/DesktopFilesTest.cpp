// The desktop entry and the AppStream metadata in dist/: valid for the desktop's own checkers, and
// naming the game's id, executable and version.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/RunCommand.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::RunCommand;
using platform::testing::ShellQuote;

const fs::path kDist = fs::path(QITIAN_SOURCE_DIR) / "dist";

// A file that cannot be opened gives an empty string and no error, which is why the tests assert
// that the file exists before they read it.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The name keeps the two tools' files apart, the process id those of parallel runs.
fs::path Log(const char* name) {
    return fs::path(::testing::TempDir()) /
           (std::string("qitian-") + name + "-" + std::to_string(::getpid()));
}

TEST(DesktopFilesTest, DesktopEntryPassesDesktopFileValidate) {
    const fs::path entry = kDist / (std::string(QITIAN_APP_ID) + ".desktop");
    ASSERT_TRUE(fs::exists(entry));
    const auto run = RunCommand("desktop-file-validate " + ShellQuote(entry.string()), Log("desktop"));
    // 127 is the shell's code for a command it cannot find. Stopping here keeps a missing tool
    // from looking like an invalid entry.
    ASSERT_NE(run.exitCode, 127) << "desktop-file-validate is missing: install desktop-file-utils "
                                    "(scripts/setup does)";
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "") << "no warnings either";
    const std::string text = Read(entry);
    // The line breaks on both sides demand the whole line, so Exec=qitian with an argument after
    // it would not match.
    EXPECT_NE(text.find("\nExec=qitian\n"), std::string::npos);
    EXPECT_NE(text.find("\nIcon=" + std::string(QITIAN_APP_ID) + "\n"), std::string::npos);
}

TEST(DesktopFilesTest, MetainfoPassesAppstreamValidateAndNamesThisVersion) {
    const fs::path metainfo = kDist / (std::string(QITIAN_APP_ID) + ".metainfo.xml");
    ASSERT_TRUE(fs::exists(metainfo));
    // --strict: warnings fail too, only pedantic hints are let through.
    const auto run = RunCommand("appstreamcli validate --no-net --strict " + ShellQuote(metainfo.string()),
                                Log("appstream"));
    ASSERT_NE(run.exitCode, 127) << "appstreamcli is missing: install appstream (scripts/setup does)";
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string text = Read(metainfo);
    EXPECT_NE(text.find("<id>" + std::string(QITIAN_APP_ID) + "</id>"), std::string::npos);
    // The search starts at the closing bracket of the opening tag, so that tag's attributes do not
    // matter.
    EXPECT_NE(text.find(">" + std::string(QITIAN_APP_ID) + ".desktop</launchable>"), std::string::npos);
    // The closing quote keeps a version such as 1.2 from matching 1.20, and the tag is left open
    // so that further attributes may follow.
    EXPECT_NE(text.find("<release version=\"" + std::string(QITIAN_VERSION) + "\""), std::string::npos)
        << "the newest release entry should be the project's version";
}

}  // namespace
