/*
 * Checks the conversions between values and text: format patterns, strict number parsing, UTF-8
 * repair and calendar dates. The cases fix the results at the edges, such as rounding, month ends
 * and time zones.
 */
#include "runtime/io/text_format.h"

#include <gtest/gtest.h>

#include "runtime/io/date_time.h"
#include "runtime/io/text.h"
#include "support/time_zone.h"

namespace tarvexo {
namespace {

TEST(TextFormat, FillsPlacesAndPatterns) {
    // A place without an argument and a lone brace are left as written. Halves round away from
    // zero, 2.675f rounds as the decimal it was written as, and a negative that rounds to zero
    // loses its sign.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}/{0} {2}", 100, 12.35f, true), "12.35/100 True"},
        {Format("{0:00}:{1:d2} {2:X2}", 4, -5, 10), "04:-05 0A"},
        {Format("{{{0}}} {3} {", "a"), "{a} {3} {"},
        {Format("[{0,3}|{0,-3}]", 7), "[  7|7  ]"},
        {FormatNumber(2.675f, "0.00"), "2.68"},
        {FormatNumber(99.996, "f2"), "100.00"},
        {FormatNumber(-0.004, "f2"), "0.00"},
        {FormatNumber(2.5, "f0"), "3"},
        {FormatNumber(1.5, "$0.##"), "$1.5"},
        {FormatNumber(-1234567, "n0"), "-1,234,567"},
        {ToText(1234.0f), "1234"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseFloat("0.5"), 0.5f);
    // 2147483648 is one more than an int can hold.
    for (const char* text : {"", "1.5", "4x", "2147483648", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "0,5"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(Text, DecodesUtf8AndReplacesBrokenSequences) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("a×：😀")), "a×：😀");
    // Four broken bytes give two replacement marks, and the z after them survives.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF\xE2\x82z"), U"\uFFFD\uFFFDz");
}

TEST(DateTime, FormatsAndCountsCalendarDays) {
    const DateTime moment(2024, 1, 31, 14, 47, 5, 250);
    EXPECT_EQ(moment.ToString("ddd d MMM yyyy 'at' hh:mm:ss.ff tt"), "Wed 31 Jan 2024 at 02:47:05.25 PM");
    // A day that the target month lacks becomes its last day: 31 January leads to 29 February
    // 2024.
    EXPECT_EQ(moment.AddMonths(1).ToString(), "2024/02/29 14:47:05");
    EXPECT_EQ(moment.AddMonths(-2).Date(), DateTime(2023, 11, 30));
    // Times before 1970 must round down, or the day would be wrong.
    EXPECT_EQ(DateTime::UtcFromUnix(-1).ToString(), "1969/12/31 23:59:59");
}

TEST(DateTime, ParsesZonesIntoLocalTime) {
    // POSIX zone strings count hours behind UTC, so CET-1 is one hour ahead of it, and two in
    // summer. 10:00Z in July is therefore 12:00.
    SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(DateTime::Parse("2026-07-01T10:00:00Z"), DateTime(2026, 7, 1, 12));
    EXPECT_EQ(DateTime::Parse("2026-01-01 10:00:00.5-02:00"), DateTime(2026, 1, 1, 13, 0, 0, 500));
    // Text without a zone is local: midnight on 1 July is 22:00 UTC the day before.
    EXPECT_EQ(DateTime::Parse("2026/7/1")->LocalToUnix(), DateTime(2026, 6, 30, 22).UtcToUnix());
    for (const char* text : {"", "2026-02-30", "2026-01-01 25:00", "2026-01-01x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

}  // namespace
}  // namespace tarvexo
