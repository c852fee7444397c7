/*
 * Checks the rules of the daily challenge without starting the app: which challenge a date yields,
 * which days the calendar holds and how a month is laid out in cells. The fixture fills the shared
 * table models directly with small rows that are easy to recognise in the results.
 */
#include "game/activities/challenge/challenge_rules.h"

#include <gtest/gtest.h>

#include "game/app/tables/activity_tables.h"

namespace tarvexo {
namespace {

class ChallengeRules : public testing::Test {
protected:
    ChallengeRules() {
        std::vector<DailyChallengeVO> kinds(5);
        for (int id = 0; DailyChallengeVO & kind : kinds) {
            kind.id = ++id;
            kind.param = 10 * id;
        }
        kinds[3].coefficient = 1;
        DailyChallengeVOModel::Instance().SetRows(kinds);
        DailyChallengeCoefficientVOModel::Instance().SetRows(std::vector<DailyChallengeCoefficientVO>(3));
    }
};

// The figures come from a separate working of the generator. If they move, so does every player's calendar.
TEST_F(ChallengeRules, ADateAlwaysGivesTheSameChallenge) {
    // A challenge's param is its row's param times a factor: id 5 has 50 in the table, and
    // 20260305 gives 100. The last seed is the lowest 32-bit integer, whose absolute value does
    // not fit in an int.
    const struct {
        const char* seed;
        int id;
        int param;
        int sixtiethDraw;
    } cases[] = {{"20260304", 3, 30, 699422},
                 {"20260305", 5, 100, 507725},
                 {"1772625600", 4, 40, 189095},
                 {"-2147483648", 4, 40, 679749}};
    for (const auto& [seed, id, param, sixtiethDraw] : cases) {
        const DailyChallenge challenge = CreateDailyChallenge(seed);
        EXPECT_EQ(challenge.id, id) << seed;
        EXPECT_EQ(challenge.param, param) << seed;

        SubtractiveRandom random(std::stoi(seed));
        for (int draw = 1; draw < 60; ++draw) random.Range(0, 2);
        EXPECT_EQ(random.Range(0, 1000000), sixtiethDraw) << seed;
    }
}

TEST_F(ChallengeRules, TheCalendarRunsFromRegistrationToTheLastLoginAndKeepsTwoMonths) {
    DailyChallenges calendar;
    calendar["20251130"] = {};
    calendar["20260102"].state = kChallengeCompleted;
    // The server's clock has passed into February since the login.
    UpdateCalendar(calendar, DateTime(2026, 1, 31), DateTime(2026, 2, 1), DateTime(2026, 1, 2, 23));

    EXPECT_EQ(calendar.size(), 30u);
    EXPECT_EQ(calendar.begin()->first, "20260102");
    EXPECT_EQ(calendar.begin()->second.state, kChallengeCompleted);
    EXPECT_EQ(calendar.rbegin()->first, "20260131");
}

TEST_F(ChallengeRules, AMonthStartsUnderItsWeekday) {
    const std::vector<DayItemData> august = MonthCells(DateTime(2026, 8, 20), {{"20260801", {}}});
    // 1 August 2026 is a Saturday and weeks start on Sunday, so six empty cells come first and
    // index 6 is day 1. February 2026 starts on a Sunday and needs none.
    ASSERT_EQ(august.size(), 6u + 31);
    EXPECT_TRUE(august[5].IsEmpty);
    EXPECT_TRUE(august[6].chanllege);
    EXPECT_FALSE(august[7].chanllege);
    EXPECT_EQ(MonthCells(DateTime(2026, 2, 1), {}).size(), 28u);
}

}  // namespace
}  // namespace tarvexo
