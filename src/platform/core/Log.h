#pragma once
// The developer log: three levels. Every line goes to the log file of the run (when one is open) and
// to captures (tests assert on them); the terminal shows warnings and errors, the few headline lines
// of a run (Notice: its seed, its outcome), and everything once SetPrintLevel(Info) is asked for.

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    enum class Shown { ByLevel, Always };

    // A battle logs every blow and every boss state: a line is formatted into a buffer this thread
    // keeps for the next one, never into a new string.
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Info, Shown::ByLevel, format, fmt::make_format_args(args...));
    }
    // An information line the terminal shows even when it shows only warnings: the lines a player
    // needs from every run (which seed to repeat it with, how the battle ended). Still an Info line
    // in the file and in captures.
    template <class... Args>
    static void Notice(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Info, Shown::Always, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Warning, Shown::ByLevel, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Error, Shown::ByLevel, format, fmt::make_format_args(args...));
    }

    static void Write(LogLevel level, std::string_view text, Shown shown = Shown::ByLevel);

    // Lines below this level are not printed on the terminal (Warning unless changed); they still go
    // to the file and to captures.
    static void SetPrintLevel(LogLevel level);
    static LogLevel PrintLevel();
    // Stops printing on the terminal altogether; the file and capture go on.
    static void SetQuiet(bool quiet);

    // From now on every line also goes to `folder`/qitian.log. The logs of earlier runs move up one
    // (qitian.log to qitian.1.log and so on); `keptRuns` files are kept in all, this run's included.
    // When the folder cannot be made or the file cannot be opened, warns once and returns false:
    // the run goes on with the terminal alone.
    static bool OpenFile(const std::filesystem::path& folder, int keptRuns = kKeptRuns);
    // Flushes and closes the file; later lines reach the terminal and captures only.
    static void CloseFile();
    static std::filesystem::path FilePath();  // empty while no file is open

    static constexpr int kKeptRuns = 5;
    static constexpr std::string_view kFileName = "qitian.log";

  private:
    // Formats the line and writes it. A line may be formatted while another is (an argument whose
    // formatter logs): each depth of that has its own buffer.
    static void WriteFormatted(LogLevel level, Shown shown, fmt::string_view format, fmt::format_args args);
};

// While alive, every log line is also kept here, so tests can assert on what was logged.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

  private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* previous_;
};

}  // namespace platform
