// On each of a player's first five server days, enough videos earn one free cash-out. A day that passes without its
// cash-out is not offered again. All of the state is in the player record; days count from 1.
#pragma once

#include <string>

#include "game/app/session/reward_records.h"

namespace tarvexo {

struct DailyMoneyVO;

struct FiveDayLadder {
    static constexpr int kDays = 5;

    static const DailyMoneyVO& Row(int day);
    static bool PaysGiftCard(int day);
    // "$1~$2"
    static std::string RangeText(int day);
    // What the e-mail window needs to cash the day out.
    static Reward Request(int day);

    static bool IsOver();
    // Today's or a later day's.
    static bool HasCashOutsLeft();
    static bool CanCashOut(int day);
    static bool IsPaid(int day);
    // Uses up today's cash-out, and marks the first unpaid day of that amount.
    static void MarkPaid(float amount);
};

}  // namespace tarvexo
