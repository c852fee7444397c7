// A reading of a calendar and a wall clock, to the millisecond. It carries no zone: the caller knows whether it is
// local time or UTC, and arithmetic never looks at daylight saving.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvexo {

class DateTime {
public:
    // 1970-01-01 00:00:00.
    DateTime() = default;
    // A day or time past its end runs over into the next.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime UtcFromUnix(double unixSeconds);
    // What the device's wall clock shows at that moment.
    static DateTime LocalFromUnix(double unixSeconds);
    double UtcToUnix() const;
    double LocalToUnix() const;

    // "2026-12-26" or "2026/12/26", then optionally " 14:05", "T14:05:09" or "T14:05:09.250", then optionally "Z" or
    // an offset such as "+02:00". A text with a zone is converted to local time.
    static std::optional<DateTime> Parse(std::string_view text);
    // Patterns: yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, fff ff f, tt; text in single quotes and
    // every other character stand for themselves.
    std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Sunday is 0.
    int DayOfWeek() const;
    // 1 January is 1.
    int DayOfYear() const;
    // Days since 1970-01-01, for comparing calendar days.
    int DayNumber() const;
    // Midnight at the start of this day.
    DateTime Date() const;
    static int DaysInMonth(int year, int month);

    DateTime AddMilliseconds(int64_t milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // The day is kept, or becomes the last of a shorter month.
    DateTime AddMonths(int months) const;
    double SecondsSince(const DateTime& earlier) const;
    int64_t MillisecondsSince(const DateTime& earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t MillisecondOfDay() const;
    std::string Field(char letter, size_t count) const;

    int64_t milliseconds_ = 0;
};

}  // namespace tarvexo
