// The game's statistics, one JSON line each, in a local file that is never sent anywhere. When the file is full it
// takes the place of "<file>.old", so the two together stay under twice the limit. Any thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include "framework/platform/bridge/host_bridge.h"

namespace tarvexo::host {

class AnalyticsLog {
public:
    static constexpr size_t kDefaultLimit = 256 * 1024;

    explicit AnalyticsLog(std::filesystem::path file, size_t limit = kDefaultLimit);

    // A record that cannot be written is lost silently: reporting that would only add another.
    void Append(std::string_view event, const HostArgs& args);

private:
    void Rotate();

    std::mutex mutex_;
    std::filesystem::path file_;
    size_t limit_;
    size_t size_ = 0;
    std::ofstream out_;
};

}  // namespace tarvexo::host
