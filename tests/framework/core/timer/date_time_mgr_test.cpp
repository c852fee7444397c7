/*
 * Checks the time manager against a fake device clock that the fixture starts at a known moment.
 * The manager is one shared instance, and the process time zone is shared too, so a test that
 * depends on the zone sets its own before reading the clock.
 */
#include "framework/core/timer/date_time_mgr.h"

#include <gtest/gtest.h>

#include "runtime/engine/calendar.h"
#include "support/engine_fixture.h"
#include "support/time_zone.h"

namespace tarvexo {
namespace {

using DateTimeMgrTest = EngineFixture;

TEST_F(DateTimeMgrTest, TheServersNowFollowsTheDeviceFromTheLastSynchronisation) {
    SetTimeZone("UTC");
    DateTimeMgr& clock = DateTimeMgr::Instance();
    EXPECT_EQ(clock.GetServerCurrTimestamp(), kStartUnixSeconds);

    // The stored offset is device minus server. 12.9 skipped seconds count as 12 whole ones, hence
    // 12 - 100 = -88 while the offset stays 100.
    clock.SetServerCurrTimestamp(kStartUnixSeconds - 100);
    Calendar::Skip(12.9);
    EXPECT_EQ(clock.ServerTimeOffset(), 100);
    EXPECT_EQ(clock.GetServerCurrTimestamp(), kStartUnixSeconds - 88);
    EXPECT_EQ(clock.GetServerCurrTimeInterval(kStartUnixSeconds), 88);
    // 86400 + 88 seconds lie ahead, a little over one day, which counts as 2.
    EXPECT_EQ(clock.GetInteralDay(kStartUnixSeconds + 86400), 2);
}

TEST_F(DateTimeMgrTest, UnderDaylightSavingLocalStampsRunAheadButTheServersNowIsExact) {
    SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    DateTimeMgr& clock = DateTimeMgr::Instance();
    EXPECT_EQ(clock.TimestampToString(86400), "1970/01/02 01:00:00");
    // The wall clock is at UTC+2, but stamps are converted with the standard UTC+1, which leaves
    // one hour over. GetDateTime uses the same offset, so the round trip is exact.
    EXPECT_EQ(clock.GetCurrTimestamp(), kStartUnixSeconds + 3600);
    EXPECT_EQ(clock.GetDateTime(clock.GetCurrTimestamp()), clock.GetCurrDateTime());

    clock.SetServerCurrTimestamp(kStartUnixSeconds);
    EXPECT_EQ(clock.GetServerCurrTimestamp(), kStartUnixSeconds);
    EXPECT_EQ(clock.GetServerCurrDateTime().Hour(), 13);
    EXPECT_EQ(clock.GetNowHour(), 14);
}

TEST_F(DateTimeMgrTest, TheZoneDropsItsMinutes) {
    // POSIX rules count west as positive, so "AAA-8" is UTC+8. Half hours are cut towards zero:
    // -3:30 gives -3.
    for (const auto& [rule, hours] : {std::pair{"AAA-8", 8}, {"AAA-5:30", 5}, {"AAA3:30", -3}}) {
        SetTimeZone(rule);
        EXPECT_EQ(DateTimeMgr::GetCurrTimeZone(), hours) << rule;
    }
}

TEST_F(DateTimeMgrTest, WritesIntervalsAndCountsMonths) {
    EXPECT_EQ(DateTimeMgr::GetIntervalHMSTextEn(3725), "01:02:05");
    EXPECT_EQ(DateTimeMgr::GetIntervalHMSTextEn(360000), "100:00:00");
    // Every part keeps the sign of the total: -61 is 0 hours, -1 minute, -1 second.
    EXPECT_EQ(DateTimeMgr::GetIntervalHMSTextEn(-61), "00:-01:-01");
    EXPECT_EQ(DateTimeMgr::GetIntervalMSTextCn(3725), "62：05");

    const DateTime leap(2024, 2, 17, 13, 45, 0, 250);
    EXPECT_EQ(DateTimeMgr::DateTimeToDetailString(leap), "2024/02/17 13:45:00:2500 Saturday");
    EXPECT_EQ(DateTimeMgr::DateTimeToString(DateTimeMgr::FirstDayOfMonth(leap)), "2024/02/01 13:45:00");
    EXPECT_EQ(DateTimeMgr::DateTimeToYYYYMMDD(DateTimeMgr::LastDayOfMonth(leap)), "20240229");
    // Days are ignored: 12 * (2021 - 2020) + (1 - 12) = 1.
    EXPECT_EQ(DateTimeMgr::GetMonthDuration("20201215", "20210103"), 1);
    EXPECT_EQ(DateTimeMgr::GetMonthDuration("20210131", "20210101"), 0);
    EXPECT_THROW(DateTimeMgr::GetDateTimeBy_yyyyMMddStr("2021"), std::invalid_argument);
}

}  // namespace
}  // namespace tarvexo
