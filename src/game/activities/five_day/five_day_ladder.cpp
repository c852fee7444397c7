/*
 * Answers what each day of the five-day ladder pays and whether it can be cashed out, by joining
 * the day's DailyMoneyVO row with the player record. It holds no state of its own: MarkPaid writes
 * to the record, and the other methods read it afresh on each call.
 */
#include "game/activities/five_day/five_day_ladder.h"

#include <algorithm>

#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/records/money_records.h"
#include "game/app/tables/card_tables.h"
#include "game/reward/cashcard/pp_card_ctrl.h"
#include "game/reward/redeem/order_timeline.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

const DailyMoneyVO& FiveDayLadder::Row(int day) {
    return DailyMoneyVOModel::Instance().RequireVO(day);
}

bool FiveDayLadder::PaysGiftCard(int day) {
    return Row(day).giftCardType == PpCardType::kGiftCard;
}

std::string FiveDayLadder::RangeText(int day) {
    return Format("${0}~${1}", Row(day).redeemMoneyMin, Row(day).redeemMoneyMax);
}

Reward FiveDayLadder::Request(int day) {
    return {.type = PaysGiftCard(day) ? SpecCoinType::kGiftCard : SpecCoinType::kCashCard,
            .reward = Row(day).redeemMoney,
            .id = kDailyMoneyOrderBase + day};
}

bool FiveDayLadder::IsOver() {
    return PreferencesMgr::Instance().AwsLoginDay() > kDays;
}

bool FiveDayLadder::HasCashOutsLeft() {
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    // On day 5 itself the answer turns false once today's cash-out is used; before that a later
    // day is still to come.
    return prefs.AwsLoginDay() < kDays || (prefs.AwsLoginDay() == kDays && !prefs.TodayRedeem());
}

bool FiveDayLadder::CanCashOut(int day) {
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    return day == prefs.AwsLoginDay() && !prefs.TodayRedeem() && prefs.TodayVideo() >= Row(day).redeemVideoCount;
}

bool FiveDayLadder::IsPaid(int day) {
    return std::ranges::count(PreferencesMgr::Instance().RedeemSuccessDays(), day) > 0;
}

void FiveDayLadder::MarkPaid(float amount) {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetTodayRedeem(true);
    const auto& days = DailyMoneyVOModel::Instance().GetList();
    // The match is exact, so the amount must be the row's own redeemMoney. If two days pay the
    // same, the first call marks the earlier row and the next call the later one. With no match,
    // today's cash-out is still used up.
    const auto day = std::ranges::find_if(
        days, [&](const DailyMoneyVO& row) { return row.redeemMoney == amount && !IsPaid(row.id); });
    if (day != days.end()) prefs.RedeemSuccessDays().push_back(day->id);
    prefs.SaveRedeemSuccessDays();
}

}  // namespace tarvexo
