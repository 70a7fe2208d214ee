#pragma once
// Runs a command line through the shell for process-level tests, with its standard output and
// error captured together, and answers the exit code (-1 when it did not exit normally).

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace platform::testing {

struct CommandRun {
    int exitCode = -1;
    std::string output;
};

// A word for the shell, whatever it holds.
inline std::string ShellQuote(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

// `log` is where the output is kept (next to the test's other files, for reading after a failure).
inline CommandRun RunCommand(const std::string& command, const std::filesystem::path& log) {
    CommandRun run;
    const std::string line = command + " > " + ShellQuote(log.string()) + " 2>&1";
    const int status = std::system(line.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

}  // namespace platform::testing
