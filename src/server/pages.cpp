#include "server/pages.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <string_view>
#include <utility>

#include "runtime/io/asset_paths.h"
#include "runtime/io/files.h"

namespace tarvexo::server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kNotAllowed = 405;
constexpr int kTooLarge = 413;
constexpr int kUnavailable = 503;
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kFeedbackPage = "feedback";

// The request names one of these; nothing else of it reaches the file system.
constexpr std::array<std::pair<std::string_view, const char*>, 4> kFiles{{
    {"edition", "edition.html"},
    {"terms", "terms.html"},
    {kFeedbackPage, "feedback.html"},
    {"style.css", "style.css"},
}};

std::optional<WebReply> FileReply(std::string_view file) {
    std::optional<std::string> text = TryReadFile(AssetDir() / "pages" / file);
    if (!text) return std::nullopt;
    return WebReply{.body = std::move(*text), .contentType = file.ends_with(".css") ? "text/css" : kHtml};
}

WebReply Plain(int status, std::string text) {
    return {.status = status, .body = std::move(text)};
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

// One field of an HTML form's body; none when the body is malformed.
std::optional<std::string> FormField(std::string_view form, std::string_view name) {
    while (!form.empty()) {
        const std::string_view pair = form.substr(0, form.find('&'));
        form.remove_prefix(std::min(form.size(), pair.size() + 1));
        if (!pair.starts_with(name) || pair.size() <= name.size() || pair[name.size()] != '=') continue;
        std::string value;
        for (std::size_t i = name.size() + 1; i < pair.size(); ++i) {
            if (pair[i] == '+') {
                value += ' ';
            } else if (pair[i] != '%') {
                value += pair[i];
            } else if (i + 2 < pair.size() && HexValue(pair[i + 1]) >= 0 && HexValue(pair[i + 2]) >= 0) {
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

std::string UtcTime(std::int64_t unixSeconds) {
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S UTC", &parts);
    return text.data();
}

}  // namespace

Pages::Pages(std::filesystem::path feedbackFile, std::function<std::int64_t()> clock)
    : feedbackFile_(std::move(feedbackFile)), clock_(std::move(clock)) {}

std::filesystem::path Pages::FeedbackFileFor(const std::filesystem::path& databaseFile) {
    if (databaseFile.empty() || databaseFile == ":memory:") return {};
    return databaseFile.parent_path() / "feedback.txt";
}

std::optional<WebReply> Pages::Serve(const WebRequest& request) const {
    const std::string_view target = request.target;
    if (!target.starts_with(kPrefix)) return std::nullopt;
    const std::string_view name = target.substr(std::string_view(kPrefix).size());
    if (request.method == "POST" && name == kFeedbackPage) return TakeFeedback(request.body);
    if (request.method != "GET") return Plain(kNotAllowed, "Not allowed");
    for (const auto& [page, file] : kFiles) {
        if (page != name) continue;
        if (std::optional<WebReply> reply = FileReply(file)) return reply;
    }
    return Plain(kNotFound, "Not found");
}

WebReply Pages::TakeFeedback(const std::string& form) const {
    if (feedbackFile_.empty()) return Plain(kUnavailable, "This server keeps no feedback.");
    std::optional<std::string> message = FormField(form, "message");
    if (!message) return Plain(kBadRequest, "The form could not be read.");
    std::erase(*message, '\r');
    if (message->find_first_not_of(" \n\t") == std::string::npos) return Plain(kBadRequest, "The message is empty.");
    if (message->size() > kMaxMessageBytes) return Plain(kTooLarge, "The message is too long.");

    const std::string entry = "--- " + UtcTime(clock_()) + "\n" + *message + "\n";
    std::error_code error;
    const std::uintmax_t kept =
        std::filesystem::exists(feedbackFile_, error) ? std::filesystem::file_size(feedbackFile_, error) : 0;
    if (error || kept + entry.size() > kMaxFeedbackBytes) return Plain(kUnavailable, "This server's feedback is full.");
    std::ofstream file(feedbackFile_, std::ios::app | std::ios::binary);
    file << entry;
    if (!file.flush()) return Plain(kUnavailable, "The feedback could not be kept.");
    return FileReply("thanks.html").value_or(Plain(200, "Thank you."));
}

}  // namespace tarvexo::server
