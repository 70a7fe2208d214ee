#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/core/LogFile.h"

namespace platform {
namespace {

LogCapture* activeCapture = nullptr;
// A battle logs every blow and every boss state as information: the terminal keeps to what a
// player should read, the file keeps it all.
LogLevel printLevel = LogLevel::Warning;
bool quiet = false;

spdlog::logger& Terminal() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("qitian");
        l->set_pattern("[%L] %v");
        l->set_level(spdlog::level::trace);
        return l;
    }();
    return *logger;
}

std::shared_ptr<spdlog::logger>& FileLogger() {
    static std::shared_ptr<spdlog::logger> logger;
    return logger;
}

std::filesystem::path& OpenPath() {
    static std::filesystem::path path;
    return path;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Info:
            break;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text, Shown shown) {
    if (activeCapture != nullptr) activeCapture->lines_.push_back({level, std::string(text)});
    if (const auto& file = FileLogger()) file->log(ToSpdlog(level), "{}", text);
    if (quiet || (level < printLevel && shown != Shown::Always)) return;
    Terminal().log(ToSpdlog(level), "{}", text);
}

void Log::SetPrintLevel(LogLevel level) {
    printLevel = level;
}
LogLevel Log::PrintLevel() {
    return printLevel;
}
void Log::SetQuiet(bool q) {
    quiet = q;
}

bool Log::OpenFile(const std::filesystem::path& folder, int keptRuns) {
    CloseFile();
    std::string error;
    if (folder.empty()) {
        error = "neither XDG_STATE_HOME nor HOME names a folder";
    } else if (RotateLogFiles(folder, kFileName, keptRuns, error)) {
        const std::filesystem::path path = folder / kFileName;
        try {
            auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), true);
            auto logger = std::make_shared<spdlog::logger>("qitian-file", std::move(sink));
            logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%L] %v");
            logger->set_level(spdlog::level::trace);
            // Every line reaches the disk at once: the file is read after a run that went wrong.
            logger->flush_on(spdlog::level::trace);
            FileLogger() = std::move(logger);
            OpenPath() = path;
            return true;
        } catch (const spdlog::spdlog_ex& e) {
            error = e.what();
        }
    }
    Warning("log: no log file this run ({}); the log goes to the terminal only", error);
    return false;
}

void Log::CloseFile() {
    if (auto& file = FileLogger()) {
        file->flush();
        file.reset();
    }
    OpenPath().clear();
}

std::filesystem::path Log::FilePath() {
    return OpenPath();
}

LogCapture::LogCapture() : previous_(activeCapture) {
    activeCapture = this;
}
LogCapture::~LogCapture() {
    activeCapture = previous_;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& line : lines_) {
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines_)
        n += line.level == level ? 1 : 0;
    return n;
}

}  // namespace platform
