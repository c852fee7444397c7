// The game's clock: time stamps in whole seconds, the server's time as an offset from the device's, and the date and
// countdown texts. A local time stamp counts wall-clock seconds from the epoch's local time, so under daylight saving
// it is ahead of Unix time; the server's now is exact all the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/app/base_mgr.h"
#include "runtime/io/date_time.h"

namespace tarvexo {

class DateTimeMgr final : public BaseMgr<DateTimeMgr> {
public:
    // ---- The server's time. It equals the device's until the first synchronisation.

    void SetServerCurrTimestamp(std::int64_t serverCurrTimeStamp);
    std::int64_t GetServerCurrTimestamp() const { return GetCurrTimestamp() - serverTimeOffset_; }
    DateTime GetServerCurrDateTime() const { return GetDateTime(GetServerCurrTimestamp()); }
    // From the server's now; negative when past.
    std::int64_t GetServerCurrTimeInterval(std::int64_t timeStamp) const {
        return timeStamp - GetServerCurrTimestamp();
    }
    // The same in days, rounded up.
    int GetInteralDay(std::uint64_t time) const;

    // Local minus server, and the server's time, at the last synchronisation.
    std::int32_t ServerTimeOffset() const { return serverTimeOffset_; }
    std::int64_t ServerTickTimeStamp() const { return serverTickTimeStamp_; }
    std::int64_t GetServerTickTimestamp() const { return serverTickTimeStamp_; }
    DateTime GetServerTickDateTime() const { return GetDateTime(serverTickTimeStamp_); }

    void SetHeartBeatTime(int seconds) { heartBeatInterval = static_cast<float>(seconds); }
    float GetHeartBeatTime() const { return heartBeatInterval; }

    // ---- The device's time

    // The epoch as a local date, fixed at first use.
    static const DateTime& StartTimestampDT();
    static DateTime GetCurrDateTime();
    static std::int64_t GetCurrTimestamp();
    static std::string GetCurrTimestampInfo() { return std::to_string(GetCurrTimestamp()); }
    static std::int64_t GetCurrTimeInterval(std::int64_t timeStamp) { return timeStamp - GetCurrTimestamp(); }
    // Whole hours east of UTC.
    static int GetCurrTimeZone();

    static int GetNowYear() { return GetCurrDateTime().Year(); }
    static int GetNowMonth() { return GetCurrDateTime().Month(); }
    static int GetNowDay() { return GetCurrDateTime().Day(); }
    static int GetNowHour() { return GetCurrDateTime().Hour(); }
    static int GetNowMinute() { return GetCurrDateTime().Minute(); }
    static int GetNowSecond() { return GetCurrDateTime().Second(); }
    static int GetNowMillisecond() { return GetCurrDateTime().Millisecond(); }
    // The current minute, second and millisecond, one after the other.
    static std::string GetMSMTimeUID();

    // ---- Conversions

    static DateTime GetDateTime(std::int64_t timeStamp);
    static double GetTimeStamp(const DateTime& date) { return date.SecondsSince(StartTimestampDT()); }
    static double GetTimeStampInMilliSecond(const DateTime& date);
    static float Millisecond2Second(std::uint32_t milliseconds);

    // ---- Date texts

    static std::string DateTimeToSimpleString(const DateTime& date) { return date.ToString("yyyy/MM/dd"); }
    static std::string DateTimeToYYYYMMDD(const DateTime& date) { return date.ToString("yyyyMMdd"); }
    static std::string DateTimeToMMdd(const DateTime& date) { return date.ToString("MM/dd"); }
    static std::string DateTimeToString(const DateTime& date) { return date.ToString("yyyy/MM/dd HH:mm:ss"); }
    static std::string DateTimeToDetailString(const DateTime& date);
    static std::string GetIntervalDateSimpleString(std::int64_t timeStamp);
    static std::string TimestampToString(std::int64_t timeStamp) { return DateTimeToString(GetDateTime(timeStamp)); }

    // ---- Intervals in seconds. The largest unit is not reduced: 100 hours are "100:00:00".

    static void GetIntervalHMS(std::int64_t interval, int& hour, int& minute, int& second);
    static void GetIntervalMS(std::int64_t interval, int& minute, int& second);
    static std::string GetIntervalHMSTextEn(std::int64_t interval);
    static std::string GetIntervalHMSTextCn(std::int64_t interval);
    static std::string GetIntervalMSTextEn(std::int64_t interval);
    static std::string GetIntervalMSTextCn(std::int64_t interval);

    // ---- "yyyyMMdd" texts, which throw when malformed, and months

    static int GetYearByDateStr(std::string_view dateStr);
    static int GetMonthByDateStr(std::string_view dateStr);
    static int GetDayByDateStr(std::string_view dateStr);
    static DateTime GetDateTimeBy_yyyyMMddStr(std::string_view str);
    static int GetMonthDuration(std::string_view oldDate, std::string_view newDate);
    static int GetMonthDuration(const DateTime& oldDate, const DateTime& newDate);
    // These keep the time of day.
    static DateTime FirstDayOfMonth(const DateTime& datetime) { return datetime.AddDays(1 - datetime.Day()); }
    static DateTime LastDayOfMonth(const DateTime& datetime) {
        return FirstDayOfMonth(datetime).AddMonths(1).AddDays(-1);
    }

private:
    std::int32_t serverTimeOffset_ = 0;
    std::int64_t serverTickTimeStamp_ = 0;
    float heartBeatInterval = 6.0f;
};

}  // namespace tarvexo
