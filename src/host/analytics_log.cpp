/*
 * Counts the bytes of the log as it appends lines, and starts a new file before a line would take
 * the current one past the limit.
 */
#include "host/analytics_log.h"

#include <string>
#include <system_error>
#include <utility>

#include "host/host_json.h"
#include "runtime/engine/calendar.h"

namespace tarvexo::host {

AnalyticsLog::AnalyticsLog(std::filesystem::path file, size_t limit)
    : file_(std::move(file)), limit_(limit), out_(file_, std::ios::app) {
    // Lines from earlier runs count too, as the file is opened for appending.
    std::error_code error;
    const auto size = std::filesystem::file_size(file_, error);
    size_ = error ? 0 : size;
}

void AnalyticsLog::Append(std::string_view event, const HostArgs& args) {
    Json record;
    record["time"] = Calendar::UnixSeconds();
    record["event"] = event;
    record["args"] = ArgsToJson(args);
    const std::string line = record.Dump() + '\n';
    // Such a line would not fit even into an empty file.
    if (line.size() > limit_) return;

    const std::scoped_lock lock(mutex_);
    if (size_ + line.size() > limit_) Rotate();
    out_ << line << std::flush;
    size_ += line.size();
}

void AnalyticsLog::Rotate() {
    out_.close();
    std::error_code ignored;
    std::filesystem::rename(file_, file_.string() + ".old", ignored);
    // Truncating starts an empty file even when the rename failed.
    out_.open(file_, std::ios::trunc);
    size_ = 0;
}

}  // namespace tarvexo::host
