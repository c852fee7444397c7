/*
 * The clock functions measure local date-times from the Unix epoch, itself expressed in local
 * time, and mostly deal in whole seconds. SetServerCurrTimestamp records the server's time
 * together with the device clock's lead over it. The interval functions split seconds into hours,
 * minutes and seconds, with the text versions built on top. Dates written as yyyyMMdd are cut into
 * fields by DateField, from which the month difference is worked out.
 */
#include "framework/core/timer/date_time_mgr.h"

#include <cmath>
#include <stdexcept>

#include "runtime/engine/calendar.h"
#include "runtime/io/text.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerHour = 3600;
constexpr float kSecondsPerDay = 86400.0f;
constexpr int kMonthsPerYear = 12;

// The length is checked before cutting, because substr throws a different exception when it starts
// past the end and silently shortens a field that runs over it. Only the form is tested here: a
// month of 13 passes.
int DateField(std::string_view dateStr, std::size_t start, std::size_t length) {
    const auto field = dateStr.size() >= start + length ? ParseInt(dateStr.substr(start, length)) : std::nullopt;
    if (!field) throw std::invalid_argument(Format("\"{0}\" is not a yyyyMMdd date", dateStr));
    return *field;
}

std::string HoursText(std::string_view format, std::int64_t interval) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    DateTimeMgr::GetIntervalHMS(interval, hour, minute, second);
    return Format(format, hour, minute, second);
}

std::string MinutesText(std::string_view format, std::int64_t interval) {
    int minute = 0;
    int second = 0;
    DateTimeMgr::GetIntervalMS(interval, minute, second);
    return Format(format, minute, second);
}

}  // namespace

// The offset is device time minus server time, so it is positive when the device is ahead: 1000
// against 940 gives 60.
void DateTimeMgr::SetServerCurrTimestamp(std::int64_t serverCurrTimeStamp) {
    serverTickTimeStamp_ = serverCurrTimeStamp;
    // The subtraction is done unsigned because it then wraps for extreme timestamps, where a
    // signed one would be undefined. The cast keeps the low 32 bits.
    serverTimeOffset_ = static_cast<std::int32_t>(static_cast<std::uint64_t>(GetCurrTimestamp()) -
                                                  static_cast<std::uint64_t>(serverCurrTimeStamp));
}

// A day that has begun counts as a whole one: an interval of 86400 seconds gives 1, and 86401
// gives 2.
int DateTimeMgr::GetInteralDay(std::uint64_t time) const {
    const auto seconds = static_cast<float>(GetServerCurrTimeInterval(static_cast<std::int64_t>(time)));
    return static_cast<int>(std::ceil(seconds / kSecondsPerDay));
}

// Made on the first call and then kept, so all timestamps are measured from the same start.
const DateTime& DateTimeMgr::StartTimestampDT() {
    static const DateTime epoch = DateTime::LocalFromUnix(0);
    return epoch;
}

DateTime DateTimeMgr::GetCurrDateTime() {
    // The clock is read once and split, so that seconds and milliseconds belong to the same
    // instant: 1500 becomes 1 second and 500 milliseconds.
    const std::int64_t now = Calendar::UnixMilliseconds();
    return DateTime::LocalFromUnix(static_cast<double>(now / kMillisecondsPerSecond))
        .AddMilliseconds(now % kMillisecondsPerSecond);
}

std::int64_t DateTimeMgr::GetCurrTimestamp() {
    return GetCurrDateTime().MillisecondsSince(StartTimestampDT()) / kMillisecondsPerSecond;
}

// The same instant is taken as local and as UTC time, and their difference is the zone's offset.
// Integer division drops part hours: 19800 seconds gives 5, and -12600 gives -3.
int DateTimeMgr::GetCurrTimeZone() {
    const auto now = static_cast<double>(Calendar::UnixSeconds());
    return static_cast<int>(DateTime::LocalFromUnix(now).SecondsSince(DateTime::UtcFromUnix(now))) / kSecondsPerHour;
}

std::string DateTimeMgr::GetMSMTimeUID() {
    const DateTime now = GetCurrDateTime();
    return Format("{0}{1}{2}", now.Minute(), now.Second(), now.Millisecond());
}

DateTime DateTimeMgr::GetDateTime(std::int64_t timeStamp) {
    return StartTimestampDT().AddSeconds(static_cast<double>(timeStamp));
}

// The result is in milliseconds, whereas GetDateTime takes seconds, so it cannot be passed back
// unconverted.
double DateTimeMgr::GetTimeStampInMilliSecond(const DateTime& date) {
    return static_cast<double>(date.MillisecondsSince(StartTimestampDT()));
}

float DateTimeMgr::Millisecond2Second(std::uint32_t milliseconds) {
    return static_cast<float>(milliseconds) / kMillisecondsPerSecond;
}

std::string DateTimeMgr::DateTimeToDetailString(const DateTime& date) {
    // The clock counts milliseconds, so the fourth decimal is always zero.
    return date.ToString("yyyy/MM/dd HH:mm:ss:fff'0' dddd");
}

std::string DateTimeMgr::GetIntervalDateSimpleString(std::int64_t timeStamp) {
    return DateTimeToSimpleString(GetDateTime(timeStamp));
}

// Minutes are not wrapped at 60: 3725 seconds gives 62 minutes and 5 seconds. GetIntervalHMS
// relies on this.
void DateTimeMgr::GetIntervalMS(std::int64_t interval, int& minute, int& second) {
    minute = static_cast<int>(interval / kSecondsPerMinute);
    second = static_cast<int>(interval % kSecondsPerMinute);
}

void DateTimeMgr::GetIntervalHMS(std::int64_t interval, int& hour, int& minute, int& second) {
    GetIntervalMS(interval, minute, second);
    // Hours must be taken before the minutes are reduced: 62 minutes gives 1 hour, then leaves 2
    // minutes.
    hour = minute / kMinutesPerHour;
    minute %= kMinutesPerHour;
}

// Each part has at least two digits, and hours run on past a day: 3725 gives 01:02:05, and 90000
// gives 25:00:00.
std::string DateTimeMgr::GetIntervalHMSTextEn(std::int64_t interval) {
    return HoursText("{0:00}:{1:00}:{2:00}", interval);
}

// Differs from the En form only in its full-width colons.
std::string DateTimeMgr::GetIntervalHMSTextCn(std::int64_t interval) {
    return HoursText("{0:00}：{1:00}：{2:00}", interval);
}

// Without an hour field the minutes carry everything, so 3725 gives 62:05.
std::string DateTimeMgr::GetIntervalMSTextEn(std::int64_t interval) {
    return MinutesText("{0:00}:{1:00}", interval);
}

std::string DateTimeMgr::GetIntervalMSTextCn(std::int64_t interval) {
    return MinutesText("{0:00}：{1:00}", interval);
}

int DateTimeMgr::GetYearByDateStr(std::string_view dateStr) {
    return DateField(dateStr, 0, 4);
}

int DateTimeMgr::GetMonthByDateStr(std::string_view dateStr) {
    return DateField(dateStr, 4, 2);
}

int DateTimeMgr::GetDayByDateStr(std::string_view dateStr) {
    return DateField(dateStr, 6, 2);
}

// A string that is too short or has an unreadable field throws std::invalid_argument from
// DateField.
DateTime DateTimeMgr::GetDateTimeBy_yyyyMMddStr(std::string_view str) {
    return {GetYearByDateStr(str), GetMonthByDateStr(str), GetDayByDateStr(str)};
}

int DateTimeMgr::GetMonthDuration(std::string_view oldDate, std::string_view newDate) {
    return GetMonthDuration(GetDateTimeBy_yyyyMMddStr(oldDate), GetDateTimeBy_yyyyMMddStr(newDate));
}

// Days are ignored, so 20240131 to 20240201 counts as 1. From 20231115 to 20240210 it is 12 + 2 -
// 11 = 3, and the result is negative when newDate lies in an earlier month.
int DateTimeMgr::GetMonthDuration(const DateTime& oldDate, const DateTime& newDate) {
    return (newDate.Year() - oldDate.Year()) * kMonthsPerYear + newDate.Month() - oldDate.Month();
}

}  // namespace tarvexo
