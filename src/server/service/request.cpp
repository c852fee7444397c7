/*
 * Gives handlers their text checks, calendar values and repeatable random draws. The calendar
 * values all come from the one `now` handed to the constructor, so a request that runs across
 * midnight still sees a single day.
 */
#include "server/service/request.h"

#include "runtime/io/date_time.h"
#include "server/rules/catalogue.h"

namespace tarvexo::server {
namespace {

constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

DateTime LocalTime(Timestamp time) {
    return DateTime::LocalFromUnix(static_cast<double>(time));
}

}  // namespace

void RequireShort(std::string_view text, std::size_t maxBytes) {
    Require(text.size() <= maxBytes, "Text too long");
}

// Checks the shape only: something on both sides of the first "@", so "a@b" passes while "@b" and
// "a@" are refused.
void RequireEmail(std::string_view address) {
    const std::size_t at = address.find('@');
    Require(at != std::string_view::npos && at > 0 && at + 1 < address.size() && address.size() <= kMaxEmailBytes,
            "Please enter a valid e-mail address");
}

Request::Request(Store& store, Settings& settings, Allowances& allowances, Session session, std::string replyName,
                 Timestamp now)
    : store(store),
      settings(settings),
      allowances(allowances),
      tables(settings.tables),
      now(now),
      today(LocalTime(now).DayNumber()),
      session(std::move(session)),
      replyName_(std::move(replyName)) {}

Timestamp Request::NextMidnight() const {
    return static_cast<Timestamp>(LocalTime(now).Date().AddDays(1).LocalToUnix());
}

// Reads the local clock as if it were UTC; two hours ahead, the difference is 7200 seconds, which
// gives 2.
double Request::ZoneHours() const {
    return (LocalTime(now).UtcToUnix() - static_cast<double>(now)) / kHour;
}

std::mt19937_64 Request::Random(Purpose purpose, std::int64_t subject) const {
    // A seed sequence takes 32 bits of each value.
    std::seed_seq seeds{settings.seed, settings.seed >> 32, static_cast<std::uint64_t>(purpose),
                        static_cast<std::uint64_t>(subject)};
    return std::mt19937_64(seeds);
}

std::string RandomCode(std::mt19937_64& random, std::size_t length) {
    std::string code(length, ' ');
    // The alphabet has 32 letters, which divides the generator's range evenly, so the remainder
    // favours none.
    for (char& letter : code) letter = kCodeAlphabet[random() % kCodeAlphabet.size()];
    return code;
}

}  // namespace tarvexo::server
