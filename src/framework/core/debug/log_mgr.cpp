/*
 * Passes each log entry to the host, a file or both. Init opens two files if IsWriteLog allows it,
 * then registers a listener for ordinary entries and a hook for unhandled exceptions, each holding
 * its own file. Errors and exceptions go to the host even when no file is written. Dispose takes
 * both handlers away again.
 */
#include "framework/core/debug/log_mgr.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>

#include "framework/core/app/app_const.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/platform/channel/channel.h"
#include "framework/res/path_util.h"

namespace tarvexo {
namespace {

// Shared with the handlers that write to it, so it closes only after the last of them, on any thread, has returned.
class LogFile {
public:
    // If the file cannot be opened, the stream stays in its failed state and later writes do
    // nothing. Init creates the files before it listens, so this warning does not come back to its
    // own handler.
    explicit LogFile(const std::filesystem::path& path) : stream_(path) {
        if (!stream_) LogUtil::LogWarningFormat("[LogMgr]Cannot Write {0}", path.string());
    }

    void WriteLine(std::string_view tag, std::string_view type, std::string_view text) {
        const std::string time = DateTimeMgr::GetCurrDateTime().ToString("HH:mm:ss");
        const std::lock_guard lock(mutex_);
        // The lock keeps lines from different threads whole, and endl flushes each one, so that it
        // is not lost in the stream's buffer if the process crashes. A warning "x" reads
        // "[14:03:09] [WARN] (Warning): x".
        stream_ << Format("[{0}] [{1}] ({2}): {3}", time, tag, type, text) << std::endl;
    }

private:
    std::mutex mutex_;
    std::ofstream stream_;
};

std::string TypeNameOf(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Info:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return ToText(type);
}

void ReportToHost(const std::string& text) {
    // A failure inside the report is logged in turn, and must not be reported again.
    thread_local bool reporting = false;
    const auto channel = Channel::Shared();
    // The flag belongs to one thread, so a report under way here does not hold back another
    // thread's. Without a channel nothing is reported.
    if (!channel || reporting) return;
    reporting = true;
    RunGuarded([&] { channel->reportError(text); });
    reporting = false;
}

void OnLogCallback(const LogEntry& entry, LogFile* received) {
    std::string text = entry.message;
    // Only these two kinds get the stack added and go to the host; an Assert, like the rest, is
    // just written.
    if (entry.type == LogType::Error || entry.type == LogType::Exception) {
        text += "\n" + entry.stackTrace;
        ReportToHost((entry.type == LogType::Error ? "ERROR: " : "EXCEPTION: ") + text);
    }
    if (received) received->WriteLine(LogMgr::GetHighLightTag(entry.type), TypeNameOf(entry.type), text);
}

void OnUnresolvedExceptionHandler(const LogEntry& entry, LogFile* unhandled) {
    if (unhandled) unhandled->WriteLine("ERROR", "UnresolvedException", entry.message);
}

// A failure shows when the files are opened.
std::filesystem::path MakeEmptyLogFolder() {
    const std::filesystem::path folder = PathUtil::RawDataPath() + "Log";
    std::error_code ignored;
    // The overloads with an error code do not throw for file system errors, so a locked or missing
    // folder does not stop the start.
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace

void LogMgr::Init() {
    std::shared_ptr<LogFile> received;
    std::shared_ptr<LogFile> unhandled;
    if (IsWriteLog()) {
        const std::filesystem::path folder = MakeEmptyLogFolder();
        // Dots separate the time, as in "14.03.09", because Windows allows no colon in a file
        // name. Both files share this one value and can be matched by it.
        const std::string start = DateTimeMgr::GetCurrDateTime().ToString("yyyy-MM-dd HH.mm.ss");
        received = std::make_shared<LogFile>(folder / (start + "_Received.log"));
        unhandled = std::make_shared<LogFile>(folder / (start + "_Unhandled.log"));
    }
    subscription_ = Log::Listen([received](const LogEntry& entry) { OnLogCallback(entry, received.get()); });
    Log::SetUnhandledExceptionHook(
        [unhandled](const LogEntry& entry) { OnUnresolvedExceptionHandler(entry, unhandled.get()); });
}

void LogMgr::Dispose() {
    BaseMgr::Dispose();
    // The listener and the hook are registered separately, so both have to be removed.
    subscription_.reset();
    Log::SetUnhandledExceptionHook({});
}

bool LogMgr::IsWriteLog() {
    return AppConst::IsDebugVersion;
}

std::string_view LogMgr::GetHighLightTag(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Exception:
            return "ERROR";
        case LogType::Assert:
            return "DEBUG";
        case LogType::Warning:
            return "WARN";
        case LogType::Info:
            return "INFO";
    }
    return {};
}

}  // namespace tarvexo
