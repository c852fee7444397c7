// The few web pages that the server shows its players, under /pages/: what this edition is, its terms of use, and a
// feedback form. Feedback is kept in a file beside the database, for whoever runs the server to read: one JSON object
// a line, {"time":…,"message":…}, so that no message can pass for another entry or reach a terminal as a control
// sequence. Only the owner may read the file, and it keeps the latest entries within a size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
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
    // Entries in an hour that carry the cookie of one opening of the page by the server's own player (see NewCode): a
    // person writes a few, and a program that has one opening's cookie cannot push the player's entries out of the file
    // nor spend the posts of the player's other openings.
    static constexpr int kOwnEntriesPerHour = 10;
    // The page's name under kPrefix, the query field of its one-time code, and the cookie that the code is exchanged
    // for.
    static constexpr const char* kFeedbackPage = "feedback";
    static constexpr const char* kCodeField = "code";
    static constexpr const char* kCookieName = "tarvexo_feedback";
    // The codes not yet spent that are kept, and the cookies of the latest openings; an older one is forgotten.
    static constexpr std::size_t kCodesKept = 8;
    static constexpr std::size_t kOpeningsKept = 8;

    // With an empty file, feedback is refused. `clock` gives Unix seconds. An existing file is made the owner's alone.
    // With `ownPlayer`, the feedback page opened with a code of NewCode sets a cookie of that opening's own, and
    // feedback posted with that cookie is counted apart from its address and from the other openings, at
    // kOwnEntriesPerHour each.
    Pages(std::filesystem::path feedbackFile, std::function<std::int64_t()> clock, bool ownPlayer = false);

    // A code for the query field kCodeField of the feedback page: its first load spends it and sets the opening's
    // cookie, which no other program can read, while the address with the code may be seen by all. Empty without an
    // own player.
    std::string NewCode();

    // None for a target outside kPrefix.
    std::optional<WebReply> Serve(const WebRequest& request);

    // The feedback file that belongs to a database; empty for one that keeps nothing.
    static std::filesystem::path FeedbackFileFor(const std::filesystem::path& databaseFile);

private:
    WebReply TakeFeedback(const WebRequest& request);
    WebReply FeedbackPage(const WebRequest& request, std::string_view query);
    // The cookie of the opening that the request comes from, if it brings one that is kept.
    std::optional<std::string> OpeningOf(const WebRequest& request) const;
    // True once for each code of NewCode.
    bool SpendCode(std::string_view code);
    // False when the file could not be written.
    bool Keep(const std::string& entry) const;

    std::filesystem::path feedbackFile_;
    std::function<std::int64_t()> clock_;
    bool ownPlayer_;
    std::deque<std::string> codes_;     // not yet spent, the newest last
    std::deque<std::string> openings_;  // the cookies set, the newest last
    Allowances allowances_;
};

}  // namespace tarvexo::server
