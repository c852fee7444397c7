#include "runtime/io/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "runtime/io/text.h"

namespace tarvexo {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
// About 8000 years: a wild time stamp from a peer gives a wild date, not an overflow.
constexpr double kFarthestSeconds = 2.5e11;

constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

chrono::year_month_day Civil(int dayNumber) {
    return chrono::sys_days(chrono::days(dayNumber));
}

chrono::year_month MonthOf(int year, int month) {
    return chrono::year(year) / chrono::January + chrono::months(month - 1);
}

double LocalOffset(double unixSeconds) {
    const auto moment = static_cast<time_t>(std::clamp(std::floor(unixSeconds), -kFarthestSeconds, kFarthestSeconds));
    tm local{};
    return localtime_r(&moment, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}

// Takes numbers and separators off the front of a date text.
struct Scanner {
    std::string_view rest;
    bool failed = false;

    bool Take(std::string_view anyOf) {
        if (rest.empty() || anyOf.find(rest[0]) == std::string_view::npos) return false;
        rest.remove_prefix(1);
        return true;
    }
    std::string_view Digits(size_t most) {
        const std::string_view digits = rest.substr(0, std::min(most, rest.find_first_not_of("0123456789")));
        rest.remove_prefix(digits.size());
        return digits;
    }
    int Number(size_t mostDigits, int low, int high) {
        const int value = ParseInt(Digits(mostDigits)).value_or(-1);
        failed |= value < low || value > high;
        return std::clamp(value, low, high);
    }
    void Expect(std::string_view anyOf) { failed |= !Take(anyOf); }
};

int64_t ScanTimeOfDay(Scanner& in) {
    int64_t time = in.Number(2, 0, 23) * kHour;
    in.Expect(":");
    time += in.Number(2, 0, 59) * kMinute;
    if (in.Take(":")) time += in.Number(2, 0, 59) * kSecond;
    if (in.Take(".")) time += std::llround(ParseDouble(fmt::format("0.{}0", in.Digits(9))).value_or(0) * kSecond);
    return time;
}

std::optional<int64_t> ScanZoneOffset(Scanner& in) {
    in.Take(" ");
    if (in.Take("Z")) return 0;
    const int sign = in.rest.starts_with('-') ? -1 : 1;
    if (!in.Take("+-")) return std::nullopt;
    const int hours = in.Number(2, 0, 14);
    in.Take(":");
    return sign * (hours * kHour + in.Number(2, 0, 59) * kMinute);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const int64_t firstDay = chrono::sys_days(MonthOf(year, month) / 1).time_since_epoch().count();
    milliseconds_ = (firstDay + day - 1) * kDay + hour * kHour + minute * kMinute + second * kSecond + millisecond;
}

DateTime DateTime::UtcFromUnix(double unixSeconds) {
    return DateTime().AddSeconds(unixSeconds);
}
DateTime DateTime::LocalFromUnix(double unixSeconds) {
    return UtcFromUnix(unixSeconds + LocalOffset(unixSeconds));
}
double DateTime::UtcToUnix() const {
    return SecondsSince(DateTime());
}

double DateTime::LocalToUnix() const {
    const double guess = UtcToUnix() - LocalOffset(UtcToUnix());
    return UtcToUnix() - LocalOffset(guess);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{Trim(text)};
    const int year = in.Number(4, 1, 9999);
    in.Expect("-/");
    const int month = in.Number(2, 1, 12);
    in.Expect("-/");
    DateTime result(year, month, in.Number(2, 1, DaysInMonth(year, month)));
    if (in.Take(" T")) result = result.AddMilliseconds(ScanTimeOfDay(in));
    if (const auto offset = ScanZoneOffset(in)) result = LocalFromUnix(result.AddMilliseconds(-*offset).UtcToUnix());
    if (in.failed || !in.rest.empty()) return std::nullopt;
    return result;
}

std::string DateTime::Field(char letter, size_t count) const {
    const auto padded = [count](int value) { return fmt::format("{:0{}}", value, count); };
    const auto named = [count](std::string_view name) { return std::string(count == 3 ? name.substr(0, 3) : name); };
    switch (letter) {
        case 'y':
            return padded(count <= 2 ? Year() % 100 : Year());
        case 'M':
            return count > 2 ? named(kMonths[Month() - 1]) : padded(Month());
        case 'd':
            return count > 2 ? named(kWeekdays[DayOfWeek()]) : padded(Day());
        case 'H':
            return padded(Hour());
        case 'h':
            return padded((Hour() + 11) % 12 + 1);
        case 'm':
            return padded(Minute());
        case 's':
            return padded(Second());
        case 'f':
            return fmt::format("{:03}0000", Millisecond()).substr(0, count);
        case 't':
            return std::string(Hour() < 12 ? "AM" : "PM").substr(0, count);
        default:
            return std::string(count, letter);
    }
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string result;
    bool quoted = false;
    while (!pattern.empty()) {
        const char letter = pattern[0];
        size_t count = 1;
        if (letter == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            result += letter;
        } else {
            count = std::min(pattern.find_first_not_of(letter), pattern.size());
            result += Field(letter, count);
        }
        pattern.remove_prefix(count);
    }
    return result;
}

int64_t DateTime::MillisecondOfDay() const {
    return milliseconds_ - DayNumber() * kDay;
}
int DateTime::DayNumber() const {
    return static_cast<int>(milliseconds_ / kDay - (milliseconds_ % kDay < 0));
}
int DateTime::Year() const {
    return static_cast<int>(Civil(DayNumber()).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(DayNumber()).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(DayNumber()).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(MillisecondOfDay() / kHour);
}
int DateTime::Minute() const {
    return static_cast<int>(MillisecondOfDay() % kHour / kMinute);
}
int DateTime::Second() const {
    return static_cast<int>(MillisecondOfDay() % kMinute / kSecond);
}
int DateTime::Millisecond() const {
    return static_cast<int>(MillisecondOfDay() % kSecond);
}
int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(Civil(DayNumber())).c_encoding());
}
int DateTime::DayOfYear() const {
    return DayNumber() - DateTime(Year(), 1, 1).DayNumber() + 1;
}
DateTime DateTime::Date() const {
    return AddMilliseconds(-MillisecondOfDay());
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((MonthOf(year, month) / chrono::last).day()));
}

DateTime DateTime::AddMilliseconds(int64_t milliseconds) const {
    DateTime result;
    result.milliseconds_ = milliseconds_ + milliseconds;
    return result;
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddMilliseconds(std::llround(std::clamp(seconds, -kFarthestSeconds, kFarthestSeconds) * kSecond));
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * (kDay / kSecond));
}

DateTime DateTime::AddMonths(int months) const {
    const int month = Month() + months;
    return DateTime(Year(), month, std::min(Day(), DaysInMonth(Year(), month))).AddMilliseconds(MillisecondOfDay());
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(MillisecondsSince(earlier)) / kSecond;
}
int64_t DateTime::MillisecondsSince(const DateTime& earlier) const {
    return milliseconds_ - earlier.milliseconds_;
}

}  // namespace tarvexo
