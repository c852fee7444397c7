/*
 * Answers HTTP requests under /pages/ with a few fixed files and a feedback form, and appends
 * accepted feedback to a text file. A code from NewCode travels in the form's address; the first
 * load spends it and sets a cookie, and a post that brings this cookie is counted by opening
 * instead of by address. Codes, openings and counts live in memory without a lock, so calls must
 * not overlap: LocalServer serves requests on the listener's thread and passes NewCode through
 * listener.Call.
 */
#include "server/pages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <string_view>
#include <utility>

#include "runtime/io/asset_paths.h"
#include "runtime/io/crypto.h"
#include "runtime/io/files.h"
#include "runtime/io/json.h"
#include "runtime/io/text.h"

namespace tarvexo::server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kNotAllowed = 405;
constexpr int kTooLarge = 413;
constexpr int kForbidden = 403;
constexpr int kTooMany = 429;
constexpr int kUnavailable = 503;
constexpr std::int64_t kSecondsPerHour = 60 * 60;
constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;
// Two names keep the counts by address apart from the counts by cookie.
constexpr const char* kFeedbackAllowance = "feedback";
constexpr const char* kOwnFeedbackAllowance = "own feedback";
constexpr std::size_t kCodeBytes = 16;
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kFeedbackPage = Pages::kFeedbackPage;

// The request names one of these, or the feedback page; nothing else of it reaches the file system.
constexpr std::array<std::pair<std::string_view, const char*>, 3> kFiles{{
    {"edition", "edition.html"},
    {"terms", "terms.html"},
    {"style.css", "style.css"},
}};

// Reads the file anew for each request, so an edited page shows without a restart. `file` must be
// a name fixed in this code, never text from a request, since it is joined to the path unchecked.
std::optional<WebReply> FileReply(std::string_view file) {
    std::optional<std::string> text = TryReadFile(AssetDir() / "pages" / file);
    if (!text) return std::nullopt;
    return WebReply{.body = std::move(*text), .contentType = file.ends_with(".css") ? "text/css" : kHtml};
}

WebReply Plain(int status, std::string text) {
    return {.status = status, .body = std::move(text)};
}

// Gives -1 for a character that is no hex digit, by which FormField knows a broken escape.
int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

// One field of an HTML form's body; none when the body is malformed.
std::optional<std::string> FormField(std::string_view form, std::string_view name) {
    // The first pair with the wanted name decides. Names are compared as sent, without decoding,
    // and a field that is absent gives an empty string, not none, so callers treat it like an
    // empty one.
    while (!form.empty()) {
        const std::string_view pair = form.substr(0, form.find('&'));
        // The pair goes together with its '&'; min covers the last pair, which has none.
        form.remove_prefix(std::min(form.size(), pair.size() + 1));
        // The '=' must follow the name directly, so that "message" does not match "messages=x".
        if (!pair.starts_with(name) || pair.size() <= name.size() || pair[name.size()] != '=') continue;
        std::string value;
        for (std::size_t i = name.size() + 1; i < pair.size(); ++i) {
            if (pair[i] == '+') {
                value += ' ';
            } else if (pair[i] != '%') {
                value += pair[i];
            } else if (i + 2 < pair.size() && HexValue(pair[i + 1]) >= 0 && HexValue(pair[i + 2]) >= 0) {
                // Both digits were checked to lie within this pair, so "%41" gives 4 * 16 + 1 =
                // 65, 'A', while "%4" at the end makes the field malformed.
                value += static_cast<char>(HexValue(pair[i + 1]) * 16 + HexValue(pair[i + 2]));
                i += 2;
            } else {
                return std::nullopt;
            }
        }
        return value;
    }
    return std::string();
}

// The value of one cookie of a Cookie header; empty when it has none of that name.
std::string_view CookieValue(std::string_view header, std::string_view name) {
    while (!header.empty()) {
        std::string_view pair = header.substr(0, header.find(';'));
        header.remove_prefix(std::min(header.size(), pair.size() + 1));
        while (pair.starts_with(' ')) pair.remove_prefix(1);
        // The '=' right after the name keeps a cookie with a longer name from matching. The result
        // is a view into `header` and lives no longer than it.
        if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=') {
            return pair.substr(name.size() + 1);
        }
    }
    return {};
}

// Keeps new lines and tabs, which an entry's framing escapes, and drops the other controls, by which a message could
// steer the terminal of whoever reads it. A broken UTF-8 sequence becomes U+FFFD.
std::string WithoutControls(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        // NextCodePoint moves `at` forward, which is why the loop has no step of its own. Judging
        // code points instead of bytes matters: 0x80 to 0x9F also occur as later bytes of ordinary
        // UTF-8 letters.
        const char32_t code = NextCodePoint(text, at);
        const bool isControl = code < ' ' ? code != '\n' && code != '\t' : code >= kDelete && code <= kLastC1Control;
        if (!isControl) AppendUtf8(kept, code);
    }
    return kept;
}

// All of `bytes` or, when that fails, nothing: a piece of an entry would spoil the line of the next one.
bool AppendOwnerOnly(const std::filesystem::path& file, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0) return false;
    struct stat before {};
    // The mode given to open counts only for a file it creates, so fchmod narrows an existing one
    // before anything is written. The size is taken now, as the point to cut back to.
    if (::fchmod(descriptor, kOwnerOnly) != 0 || ::fstat(descriptor, &before) != 0) {
        ::close(descriptor);
        return false;
    }
    bool written = true;
    while (written && !bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        // A write may take only part of the bytes, and the loop goes on with the rest. A count of
        // 0 is a failure too, or the loop might never end.
        written = count > 0;
        if (written) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    if (!written) (void)::ftruncate(descriptor, before.st_size);
    return ::close(descriptor) == 0 && written;
}

// The newest whole lines of `text` that fit in `room` bytes.
std::string_view NewestLines(std::string_view text, std::size_t room) {
    if (text.size() <= room) return text;
    std::size_t from = text.size() - room;
    // `from` is at least 1 here, since the text is longer than `room`. With "ab\ncd\nef\n" and
    // room 6 it is 3, just after a line's end, and "cd\nef\n" stays; with room 4 it is 5, inside a
    // line, and moves on to 6, which leaves "ef\n".
    if (text[from - 1] != '\n') {
        const std::size_t next = text.find('\n', from);
        from = next == std::string_view::npos ? text.size() : next + 1;
    }
    return text.substr(from);
}

std::string UtcTime(std::int64_t unixSeconds) {
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S UTC", &parts);
    return text.data();
}

}  // namespace

Pages::Pages(std::filesystem::path feedbackFile, std::function<std::int64_t()> clock, bool ownPlayer)
    : feedbackFile_(std::move(feedbackFile)), clock_(std::move(clock)), ownPlayer_(ownPlayer) {
    // One kept by an older server may be readable by all; a failure shows at the next entry.
    std::error_code ignored;
    if (!feedbackFile_.empty() && std::filesystem::exists(feedbackFile_, ignored)) {
        std::filesystem::permissions(feedbackFile_,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, ignored);
    }
}

// "data/game.db" gives "data/feedback.txt". An empty result makes TakeFeedback refuse every post.
std::filesystem::path Pages::FeedbackFileFor(const std::filesystem::path& databaseFile) {
    if (databaseFile.empty() || databaseFile == ":memory:") return {};
    return databaseFile.parent_path() / "feedback.txt";
}

// For "/pages/feedback?code=ab" the name is "feedback" and the query "code=ab". None tells the
// caller to look elsewhere, while an unknown name under the prefix is answered here with 404. The
// check of a post's Host and Origin is the caller's and comes before this.
std::optional<WebReply> Pages::Serve(const WebRequest& request) {
    const std::string_view target = request.target;
    if (!target.starts_with(kPrefix)) return std::nullopt;
    const std::string_view path = target.substr(0, target.find('?'));
    const std::string_view query = target.substr(std::min(target.size(), path.size() + 1));
    const std::string_view name = path.substr(std::string_view(kPrefix).size());
    if (request.method == "POST" && name == kFeedbackPage) return TakeFeedback(request);
    if (request.method != "GET") return Plain(kNotAllowed, "Not allowed");
    if (name == kFeedbackPage) return FeedbackPage(request, query);
    for (const auto& [page, file] : kFiles) {
        if (page != name) continue;
        if (std::optional<WebReply> reply = FileReply(file)) return reply;
    }
    return Plain(kNotFound, "Not found");
}

WebReply Pages::TakeFeedback(const WebRequest& request) {
    if (feedbackFile_.empty()) return Plain(kUnavailable, "This server keeps no feedback.");
    std::optional<std::string> message = FormField(request.body, "message");
    if (!message) return Plain(kBadRequest, "The form could not be read.");
    *message = WithoutControls(*message);
    // The checks run on the cleaned text, so a message of control characters alone counts as
    // empty. They also come before the allowance is taken, so a refused form costs its sender
    // nothing.
    if (message->find_first_not_of(" \n\t") == std::string::npos) return Plain(kBadRequest, "The message is empty.");
    if (message->size() > kMaxMessageBytes) return Plain(kTooLarge, "The message is too long.");
    const std::int64_t now = clock_();
    const std::optional<std::string> opening = OpeningOf(request);
    // Integer division numbers the periods: second 86399 lies in day 0 and second 86400 in day 1,
    // so a day's count starts afresh at midnight UTC. A cookie that is unknown or forgotten falls
    // back to the count by address.
    const bool allowed =
        opening ? allowances_.Take(kOwnFeedbackAllowance, *opening, now / kSecondsPerHour, kOwnEntriesPerHour)
                : allowances_.Take(kFeedbackAllowance, request.peer, now / kSecondsPerDay, kEntriesPerAddressAndDay);
    if (!allowed) return Plain(kTooMany, "You have sent enough feedback for now. Thank you!");
    const std::string entry = Json(Json::Object{{"time", UtcTime(now)}, {"message", *message}}).Dump() + "\n";
    if (!Keep(entry)) return Plain(kUnavailable, "The feedback could not be kept.");
    // The entry is already kept, so a missing thanks page must not turn the answer into an error.
    return FileReply("thanks.html").value_or(Plain(200, "Thank you."));
}

// A page opened without a code is everyone's: its posts count against their address. One opened with a code that was
// not given, or was spent already, is refused unless the cookie came with it, as on a reload.
WebReply Pages::FeedbackPage(const WebRequest& request, std::string_view query) {
    const std::string code = FormField(query, kCodeField).value_or("");
    // A reload brings the same, already spent code, but also the cookie, and so passes without an
    // exchange. A malformed code counts as none.
    const bool exchanges = !code.empty() && !OpeningOf(request);
    if (exchanges && !SpendCode(code)) {
        return Plain(kForbidden, "This address has been used. Open the feedback page from the game again.");
    }
    std::optional<WebReply> page = FileReply("feedback.html");
    if (!page) return Plain(kNotFound, "Not found");
    if (exchanges) {
        openings_.push_back(HexEncode(SecureRandomBytes(kCodeBytes)));
        // The oldest opening is forgotten; posts with its cookie then count against their address.
        if (openings_.size() > kOpeningsKept) openings_.pop_front();
        // The path limits the cookie to the feedback page, HttpOnly hides it from scripts, and
        // SameSite=Strict keeps it off requests that other sites start.
        page->setCookie = std::string(kCookieName) + "=" + openings_.back() + "; Path=" + kPrefix + kFeedbackPage +
                          "; HttpOnly; SameSite=Strict";
    }
    return std::move(*page);
}

std::string Pages::NewCode() {
    if (!ownPlayer_) return {};
    codes_.push_back(HexEncode(SecureRandomBytes(kCodeBytes)));
    if (codes_.size() > kCodesKept) codes_.pop_front();
    return codes_.back();
}

bool Pages::SpendCode(std::string_view code) {
    const auto given = std::ranges::find_if(codes_, [&](const std::string& kept) { return SameSecret(kept, code); });
    if (given == codes_.end()) return false;
    // Erasing the code is what makes it work only once.
    codes_.erase(given);
    return true;
}

std::optional<std::string> Pages::OpeningOf(const WebRequest& request) const {
    const std::string_view cookie = CookieValue(request.cookie, kCookieName);
    if (cookie.empty()) return std::nullopt;
    const auto kept = std::ranges::find_if(openings_, [&](const std::string& set) { return SameSecret(set, cookie); });
    // Returns a copy, as the kept string may later leave the deque.
    return kept == openings_.end() ? std::nullopt : std::optional(*kept);
}

bool Pages::Keep(const std::string& entry) const {
    std::error_code error;
    const std::uintmax_t size =
        std::filesystem::exists(feedbackFile_, error) ? std::filesystem::file_size(feedbackFile_, error) : 0;
    // Must come before the sum, because file_size gives the largest possible number on failure.
    if (error) return false;
    if (size + entry.size() <= kMaxFeedbackBytes) return AppendOwnerOnly(feedbackFile_, entry);
    const std::optional<std::string> kept = TryReadFile(feedbackFile_);
    // Going on without the old text would replace the entries with the new one alone.
    if (!kept) return false;
    try {
        // An entry of 300 bytes leaves 524,288 - 300 = 523,988 for old lines, so the new file is
        // at most half the limit. The subtraction cannot wrap, since a message of at most 4000
        // bytes stays far below that half even when escaped.
        WriteFileAtomic(feedbackFile_, std::string(NewestLines(*kept, kMaxFeedbackBytes / 2 - entry.size())) + entry,
                        FileAccess::OwnerOnly);
    } catch (const FileError&) {
        return false;
    }
    return true;
}

}  // namespace tarvexo::server
