// Which challenge a date has, and what it pays. With the same tables every player gets the same challenge on a date.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/app/prefs/record_elements.h"
#include "runtime/io/date_time.h"

namespace tarvexo {

// The stored `state` of a challenge.
inline constexpr int kChallengeOpen = 0;
inline constexpr int kChallengeCompleted = 1;

// Knuth's subtractive generator. Every player's calendar depends on its exact sequence, which is why challenges do not
// draw from the game's own source.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    // Excludes `end`.
    int Range(int min, int end);

private:
    static constexpr int kLength = 55;

    std::array<std::int32_t, kLength + 1> table_{};  // counted from 1
    int lead_ = 0;
    int lag_ = 21;
};

// `date` is the seed in decimal: "yyyyMMdd" for a day's own challenge.
DailyChallenge CreateDailyChallenge(const std::string& date);

// The stored target times the difficulty. A game is measured against `param` alone.
inline int GetTargetValue(const DailyChallenge& challenge) {
    return challenge.coefficient * challenge.param;
}

// Gives a challenge to each day that has none, in the month before `serverNow` and in `lastLogin`'s month up to that
// day, but not before the day of registration.
void CheckBeforeChallenge(DailyChallenges& calendar, const DateTime& lastLogin, const DateTime& serverNow,
                          const DateTime& registered);
// Drops what is older than the month before `lastLogin`, then CheckBeforeChallenge.
void UpdateCalendar(DailyChallenges& calendar, const DateTime& lastLogin, const DateTime& serverNow,
                    const DateTime& registered);

// One cell of the calendar.
struct DayItemData {
    std::string dateStr() const;
    // Whether the challenge was completed, or could still be, on its own day.
    bool IsTodayReward() const;
    // In diamonds.
    int GetReward() const;

    bool IsEmpty = false;  // a blank before the first of the month
    DateTime date{};
    std::optional<DailyChallenge> chanllege{};
};

// The cells of that month in weeks that start on Sunday.
std::vector<DayItemData> MonthCells(const DateTime& month, const DailyChallenges& calendar);

}  // namespace tarvexo
