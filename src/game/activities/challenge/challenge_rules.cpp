/*
 * Derives challenges from dates and keeps the calendar that stores them. A date's digits seed a
 * private generator, whose draws pick a row and, where the row leaves it open, a difficulty.
 * Stored days are not drawn again, so a replaced or completed challenge survives later updates.
 * The calendar's cells take copies of the stored entries and work out the reward from them.
 */
#include "game/activities/challenge/challenge_rules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "framework/core/debug/log_util.h"
#include "framework/core/timer/date_time_mgr.h"
#include "game/app/tables/activity_tables.h"

namespace tarvexo {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeedBase = 161803398;
constexpr int kScatterStride = 21;
constexpr int kWarmUpPasses = 4;
constexpr int kWarmUpLag = 30;
constexpr int kMonthsKept = 2;

// The subtraction wraps at 32 bits, which seeds above kSeedBase rely on.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
    const auto difference = static_cast<std::int32_t>(std::int64_t{a} - b);
    // Brings a negative result back into range: 3 - 5 gives -2, which becomes 2147483645.
    return difference < 0 ? difference + kModulus : difference;
}

// Gives 1 to `rowCount` inclusive, so the ids in both tables have to run from 1 without gaps.
int DrawId(SubtractiveRandom& random, size_t rowCount) {
    return random.Range(1, static_cast<int>(rowCount) + 1);
}

void CreateDays(DailyChallenges& calendar, const DateTime& lastDay, const DateTime& registered) {
    for (int day = 1; day <= lastDay.Day(); ++day) {
        const DateTime date(lastDay.Year(), lastDay.Month(), day);
        const std::string key = DateTimeMgr::DateTimeToYYYYMMDD(date);
        // Comparing the next midnight keeps the day of registration itself: for the 10th at 15:00,
        // the 10th passes and the 9th does not.
        if (date.AddDays(1) >= registered && !calendar.contains(key)) calendar[key] = CreateDailyChallenge(key);
    }
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The lower bound keeps std::abs defined, since the smallest 32-bit value has no positive
    // counterpart.
    std::int32_t previous = kSeedBase - std::abs(std::max(seed, -kModulus));
    std::int32_t next = 1;
    table_[kLength] = previous;
    for (int i = 1; i < kLength; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on reach 1 to 54 once each; 55
        // was filled above.
        const int slot = kScatterStride * i % kLength;
        table_[slot] = next;
        next = Difference(previous, next);
        previous = table_[slot];
    }
    for (int pass = 0; pass < kWarmUpPasses; ++pass) {
        // The partner index wraps within 1 to 55: i = 1 uses 32, i = 24 uses 55 and i = 25 uses 1.
        for (int i = 1; i <= kLength; ++i) table_[i] = Difference(table_[i], table_[1 + (i + kWarmUpLag) % kLength]);
    }
}

int SubtractiveRandom::Range(int min, int end) {
    // Both indexes step from 55 back to 1 and stay 21 apart.
    lead_ = lead_ % kLength + 1;
    lag_ = lag_ % kLength + 1;
    // Staying below the modulus keeps the quotient under 1, which is what excludes `end`. A
    // quotient of 0.5 in Range(1, 8) gives 1 + 3 = 4.
    table_[lead_] = std::min(Difference(table_[lead_], table_[lag_]), kModulus - 1);
    return min + static_cast<int>(static_cast<double>(table_[lead_]) / kModulus * (end - min));
}

DailyChallenge CreateDailyChallenge(const std::string& date) {
    const auto& kinds = DailyChallengeVOModel::Instance();
    const auto& difficulties = DailyChallengeCoefficientVOModel::Instance();
    // Read as 64 bits and cut to the low 32, so a seed longer than a date is accepted too.
    SubtractiveRandom random(static_cast<std::int32_t>(std::stoll(date)));
    const DailyChallengeVO& kind = kinds.RequireVO(DrawId(random, kinds.GetList().size()));

    DailyChallenge challenge;
    challenge.id = kind.id;
    challenge.desc = kind.desc;
    // The second draw happens only for a row with coefficient 0. It has to follow the draw of the
    // kind, or the dates would get other challenges.
    challenge.coefficient = kind.coefficient != 0 ? kind.coefficient : DrawId(random, difficulties.GetList().size());
    challenge.param = challenge.coefficient * kind.param;
    LogUtil::LogFormat("随机任务{0}", challenge.id);
    LogUtil::LogFormat("challenge.coefficient  =={0}", challenge.coefficient);
    return challenge;
}

void CheckBeforeChallenge(DailyChallenges& calendar, const DateTime& lastLogin, const DateTime& serverNow,
                          const DateTime& registered) {
    CreateDays(calendar, DateTimeMgr::LastDayOfMonth(serverNow.AddMonths(-1)), registered);
    CreateDays(calendar, lastLogin, registered);
}

void UpdateCalendar(DailyChallenges& calendar, const DateTime& lastLogin, const DateTime& serverNow,
                    const DateTime& registered) {
    std::erase_if(calendar, [&](const auto& day) {
        // With a last login in March, January is dropped and February stays.
        return DateTimeMgr::GetMonthDuration(DateTimeMgr::GetDateTimeBy_yyyyMMddStr(day.first), lastLogin) >=
               kMonthsKept;
    });
    CheckBeforeChallenge(calendar, lastLogin, serverNow, registered);
}

std::string DayItemData::dateStr() const {
    return DateTimeMgr::DateTimeToYYYYMMDD(date);
}

bool DayItemData::IsTodayReward() const {
    // Once completed, the finish date decides, so the reward no longer changes as the clock moves
    // on.
    if (chanllege && chanllege->state == kChallengeCompleted) return chanllege->finishDate == dateStr();
    return date == DateTimeMgr::GetCurrDateTime().Date();
}

int DayItemData::GetReward() const {
    if (!chanllege) return 0;
    const auto& difficulty = DailyChallengeCoefficientVOModel::Instance().RequireVO(chanllege->coefficient);
    return IsTodayReward() ? difficulty.reward : difficulty.agoReward;
}

std::vector<DayItemData> MonthCells(const DateTime& month, const DailyChallenges& calendar) {
    const DateTime first(month.Year(), month.Month(), 1);
    // One blank for each weekday before the first: three when the month starts on a Wednesday.
    std::vector<DayItemData> cells(first.DayOfWeek(), {.IsEmpty = true});
    for (DateTime date = first; date.Month() == first.Month(); date = date.AddDays(1)) {
        DayItemData& cell = cells.emplace_back(DayItemData{.date = date});
        if (const auto stored = calendar.find(cell.dateStr()); stored != calendar.end())
            cell.chanllege = stored->second;
    }
    return cells;
}

}  // namespace tarvexo
