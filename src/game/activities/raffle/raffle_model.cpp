/*
 * Turns the server's last raffle description into what the raffle window shows: win chances by
 * prize row, ticket prices by shop row, and whether a row can be had for a video. Nothing is
 * cached here, so the answers follow extraInfo and the shared configuration as these change.
 */
#include "game/activities/raffle/raffle_model.h"

#include <algorithm>
#include <cmath>

#include "framework/core/app/module_mgr.h"
#include "framework/core/timer/date_time_mgr.h"
#include "game/app/session/common_global.h"

namespace tarvexo {
namespace {

constexpr int kVideoRow = 0;
constexpr std::int64_t kSecondsPerMinute = 60;
// The server sends half of each chance.
constexpr float kChanceScale = 2;

// Gives a zero value for a row outside the three instead of reading past the array.
template <class T>
T OfRow(int index, const std::array<T, 3>& rows) {
    return index >= 0 && index < std::ssize(rows) ? rows[index] : T{};
}

}  // namespace

RaffleModel& RaffleModel::Instance() {
    return ModuleMgr::Model<RaffleModel>();
}

double RaffleModel::GetWinPrizeRate(int index) const {
    if (!extraInfo) return 0;
    if (!RevealedingStatus()) return OfRow(index, raffleLotteryRate);
    const auto& [reward1, reward2, reward3] = extraInfo->probability;
    return OfRow<float>(index, {reward1, reward2, reward3}) * kChanceScale;
}

// In single precision, as the server has it; otherwise the two prices sometimes differ by a diamond.
double RaffleModel::GetBuyTicketDegressionRate(int index) const {
    if (!extraInfo) return 0;
    const Conf& conf = CommonGlobal::Instance().ConfData();
    const int bought = OfRow<int>(index, {extraInfo->cur_buy_cnt0, extraInfo->cur_buy_cnt1, extraInfo->cur_buy_cnt2});
    // Grows with the purchases in that row up to sale_max: at a sale_rate of 0.02, four purchases
    // give 0.08.
    return std::min(conf.sale_rate * static_cast<float>(bought), conf.sale_max);
}

int RaffleModel::DiscountedPrice(int index) const {
    const int listed = CommonGlobal::Instance().ConfData().shop.at(index).price;
    // Rounded up: a listed 10 at a discount of 0.25 costs 8, not 7.5.
    return static_cast<int>(std::ceil((1 - GetBuyTicketDegressionRate(index)) * listed));
}

bool RaffleModel::CanADBuyTickets(int index) const {
    if (index != kVideoRow || !extraInfo || extraInfo->ad_lefts == 0) return false;
    // The wait is set in minutes and compared in seconds, so 5 gives 300.
    const std::int64_t wait = CommonGlobal::Instance().ConfData().ad_wait_time * kSecondsPerMinute;
    return DateTimeMgr::Instance().GetServerCurrTimestamp() >= extraInfo->last_ad_buy_time + wait;
}

}  // namespace tarvexo
