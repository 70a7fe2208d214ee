#include "platform/core/Log.h"

#include <spdlog/details/file_helper.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <iterator>
#include <memory>
#include <mutex>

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

// The run's log file. Like spdlog's own file sink, but the line with its time and level is put
// together in a buffer kept from one line to the next, however long the line.
class LogFileSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    explicit LogFileSink(const std::string& path) { file_.open(path, true); }

  protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        line_.clear();
        formatter_->format(message, line_);
        file_.write(line_);
    }
    void flush_() override { file_.flush(); }

  private:
    spdlog::details::file_helper file_;
    spdlog::memory_buf_t line_;
};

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

// The buffers lines are formatted into, one for each depth of a line formatted while another is.
// They keep what they have grown to, so a battle's lines take no allocation once the first few
// have been written.
class LineBuffers {
  public:
    // Lends the buffer of the next depth, empty, for as long as the lease lives.
    class Lease {
      public:
        explicit Lease(LineBuffers& owner) : owner_(owner), buffer_(owner.Take()) {}
        ~Lease() { --owner_.depth_; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        fmt::memory_buffer& buffer() { return buffer_; }

      private:
        LineBuffers& owner_;
        fmt::memory_buffer& buffer_;
    };

  private:
    fmt::memory_buffer& Take() {
        // Grown before the depth counts, so a failed allocation leaves nothing taken.
        if (depth_ == buffers_.size()) buffers_.push_back(std::make_unique<fmt::memory_buffer>());
        fmt::memory_buffer& buffer = *buffers_[depth_];
        ++depth_;
        buffer.clear();
        return buffer;
    }

    // By pointer: a deeper line may add a buffer while the outer one is being written into.
    std::vector<std::unique_ptr<fmt::memory_buffer>> buffers_;
    std::size_t depth_ = 0;
};

spdlog::string_view_t ToSpdlog(std::string_view text) {
    return {text.data(), text.size()};
}

}  // namespace

void Log::WriteFormatted(LogLevel level, Shown shown, fmt::string_view format, fmt::format_args args) {
    thread_local LineBuffers buffers;
    LineBuffers::Lease lease(buffers);
    fmt::memory_buffer& line = lease.buffer();
    fmt::vformat_to(std::back_inserter(line), format, args);
    Write(level, std::string_view(line.data(), line.size()), shown);
}

void Log::Write(LogLevel level, std::string_view text, Shown shown) {
    if (activeCapture != nullptr) activeCapture->lines_.push_back({level, std::string(text)});
    // The text as it is: spdlog formats nothing more of it.
    if (const auto& file = FileLogger()) file->log(ToSpdlog(level), ToSpdlog(text));
    if (quiet || (level < printLevel && shown != Shown::Always)) return;
    Terminal().log(ToSpdlog(level), ToSpdlog(text));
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
            auto sink = std::make_shared<LogFileSink>(path.string());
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
