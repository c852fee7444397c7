// The few web pages that the server shows its players, under /pages/: what this edition is, its terms of use, and a
// feedback form. Feedback is appended to a file beside the database, for whoever runs the server to read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "runtime/io/web_listener.h"

namespace tarvexo::server {

class Pages {
public:
    static constexpr const char* kPrefix = "/pages/";
    static constexpr std::size_t kMaxMessageBytes = 4000;
    static constexpr std::uintmax_t kMaxFeedbackBytes = 1 << 20;

    // With an empty file, feedback is refused. `clock` gives Unix seconds.
    Pages(std::filesystem::path feedbackFile, std::function<std::int64_t()> clock);

    // None for a target outside kPrefix.
    std::optional<WebReply> Serve(const WebRequest& request) const;

    // The feedback file that belongs to a database; empty for one that keeps nothing.
    static std::filesystem::path FeedbackFileFor(const std::filesystem::path& databaseFile);

private:
    WebReply TakeFeedback(const std::string& form) const;

    std::filesystem::path feedbackFile_;
    std::function<std::int64_t()> clock_;
};

}  // namespace tarvexo::server
