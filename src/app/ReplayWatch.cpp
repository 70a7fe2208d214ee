/*
 * Plays a kept replay in a child process and blocks until that process ends. WatchArguments
 * carries this run's settings over as command-line options, and WatchReplay spawns, waits and
 * reduces the child's wait status to one number.
 */
#include "app/ReplayWatch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace app {

std::vector<std::string> WatchArguments(const Options& options, const std::filesystem::path& replay,
                                        const std::filesystem::path& dataDir) {
    // The first element is argv[0], the program's name by convention, not an option.
    std::vector<std::string> args = {"qitian", "--replay", replay.string(), "--data-dir", dataDir.string()};
    if (options.headless) args.emplace_back("--headless");
    if (options.verbose) args.emplace_back("--verbose");
    if (options.noVsync) args.emplace_back("--no-vsync");
    if (options.assetsDir) {
        args.emplace_back("--assets");
        args.push_back(*options.assetsDir);
    }
    if (options.font) {
        args.emplace_back("--font");
        args.push_back(*options.font);
    }
    return args;
}

int WatchReplay(const Options& options, const std::filesystem::path& replay,
                const std::filesystem::path& dataDir) {
    const std::vector<std::string> args = WatchArguments(options, replay, dataDir);
    // These pointers lead into the strings of args, which must stay alive and unchanged until the
    // spawn; the list has to end in a null.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // This very executable: the watching run is the same game, whatever PATH holds.
    const std::string exe = options.gameExecutable.value_or("/proc/self/exe");
    pid_t child = 0;
    const int spawned = posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns its error number instead of setting errno.
    if (spawned != 0) {
        platform::Log::Warning("回放无法开始：{}", std::strerror(spawned));
        return -1;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal may interrupt the wait while the child still runs, so EINTR only means waiting
        // again.
        if (errno != EINTR) {
            platform::Log::Warning("回放：{}", std::strerror(errno));
            return -1;
        }
    }
    // A child ended by a signal gives 128 plus its number, as shells do: signal 9 becomes 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace app
