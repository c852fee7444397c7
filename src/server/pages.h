// The few web pages that the server shows its players, under /pages/: what this edition is, its terms of use, and a
// feedback form. Feedback is kept in a file beside the database, for whoever runs the server to read: one JSON object
// a line, {"time":…,"message":…}, so that no message can pass for another entry or reach a terminal as a control
// sequence. Only the owner may read the file, and it keeps the latest entries within a size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/io/web_listener.h"
#include "server/service/allowances.h"

namespace tarvexo::server {

class Pages {
public:
    static constexpr const char* kPrefix = "/pages/";
    static constexpr std::size_t kMaxMessageBytes = 4000;
    // When a new entry would take the file past this, the oldest whole entries go, down to half of it, so that a full
    // file costs one rewrite per half of it and feedback is never refused as full.
    static constexpr std::uintmax_t kMaxFeedbackBytes = 1 << 20;
    // Entries from one address (WebRequest::peer) in a calendar day (UTC). Kept in memory, like the server's other
    // counts per address.
    static constexpr int kEntriesPerAddressAndDay = 5;
    // The query field of the feedback page, and the form field, that carry the key of ServerOptions::feedbackKey.
    static constexpr const char* kKeyField = "key";

    // With an empty file, feedback is refused. `clock` gives Unix seconds. An existing file is made the owner's alone.
    // Feedback posted with `feedbackKey`, when it is not empty, is not counted against its address; the feedback page
    // carries the key into its form when it is opened with it.
    Pages(std::filesystem::path feedbackFile, std::function<std::int64_t()> clock, std::string feedbackKey = {});

    // None for a target outside kPrefix.
    std::optional<WebReply> Serve(const WebRequest& request);

    // The feedback file that belongs to a database; empty for one that keeps nothing.
    static std::filesystem::path FeedbackFileFor(const std::filesystem::path& databaseFile);

private:
    WebReply TakeFeedback(const WebRequest& request);
    WebReply FeedbackPage(std::string_view query) const;
    bool HoldsKey(std::string_view fields) const;
    // False when the file could not be written.
    bool Keep(const std::string& entry) const;

    std::filesystem::path feedbackFile_;
    std::function<std::int64_t()> clock_;
    std::string feedbackKey_;
    Allowances allowances_;
};

}  // namespace tarvexo::server
