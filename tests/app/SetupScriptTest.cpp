// scripts/setup as a newcomer meets it: not root, no sudo, packages missing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void WriteTool(const fs::path& file, const std::string& body) {
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

TEST(SetupScriptTest, WithoutRootAndWithoutSudoItSaysHowToInstallAndStops) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("qitian-setup-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path tools = dir / "bin";
    fs::create_directories(tools);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                             fs::perms::group_read | fs::perms::group_exec);
    // A PATH with only what the script needs and no sudo: dpkg reports nothing installed, and an
    // apt-get that must never be reached.
    WriteTool(tools / "dpkg-query", "exit 1");
    WriteTool(tools / "apt-get", "echo 'apt-get was run' >&2; exit 99");
    for (const char* tool : {"id", "grep", "dirname"}) {
        for (const fs::path place : {"/usr/bin", "/bin"}) {
            if (!fs::exists(place / tool)) continue;
            fs::create_symlink(place / tool, tools / tool);
            break;
        }
    }
    const fs::path script = fs::path(QITIAN_SOURCE_ASSETS).parent_path() / "scripts" / "setup";
    ASSERT_TRUE(fs::exists(script)) << script;
    // Run as nobody when the tests run as root; a developer's own account is not root already.
    const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const std::string command =
        asUser + "env -i PATH=" + tools.string() + " /bin/bash " + script.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        out += buffer;
    const int status = pclose(pipe);
    fs::remove_all(dir);

    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    EXPECT_EQ(out.find("command not found"), std::string::npos) << out;
    EXPECT_EQ(out.find("apt-get was run"), std::string::npos) << out;
    EXPECT_NE(out.find("needs root, and sudo is not installed"), std::string::npos) << out;
    EXPECT_NE(out.find("run this script as root"), std::string::npos) << out;
    EXPECT_NE(out.find("apt-get install cmake g++"), std::string::npos)
        << "the packages to install are listed\n"
        << out;
    EXPECT_NE(out.find("fonts-dejavu-core"), std::string::npos) << out;
}

}  // namespace
