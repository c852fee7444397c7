/*
 * Works out where the player stands in the check-in cycle from the server's record in InfoModel
 * and the number of rows in the CheckIn table. DailyCheckIn is where the record is read, and the
 * questions about progress go through it and so share its bounds. No result is kept here. Init has
 * to set infoModel before they are asked.
 */
#include "game/app/session/check_in_global.h"

#include <algorithm>

#include "framework/core/debug/log_util.h"
#include "game/app/session/info_model.h"
#include "game/app/session/or_empty.h"
#include "game/app/tables/activity_tables.h"

namespace tarvexo {
namespace {

// The CheckIn table.
const CheckInVOModel& CheckInVoModel() {
    return CheckInVOModel::Instance();
}

constexpr int kDaysOfAWeek = 7;
// Far beyond any cycle; it keeps the sums below from overflowing on a wild figure from the server.
constexpr int kMostDays = 1'000'000;

}  // namespace

void CheckInGlobal::Init() {
    infoModel = InfoModel::Instance();
}

BasicDailyCheckIn CheckInGlobal::DailyCheckIn() const {
    BasicDailyCheckIn checkIn = OrEmpty(OrEmpty(infoModel->basic()).daily_check_in);
    // A negative count reads as 0, so the row numbers worked out from it start at 1.
    checkIn.day = std::clamp(checkIn.day, 0, kMostDays);
    return checkIn;
}

int CheckInGlobal::GetCheckInAllDays() const {
    return static_cast<int>(CheckInVoModel().GetList().size());
}

bool CheckInGlobal::IsOneWeek() const {
    return GetSeverCheckInDays() < kDaysOfAWeek;
}

bool CheckInGlobal::IsNeedOpenUI() const {
    const int daysLeft = GetCheckInAllDays() - GetSeverCheckInDays();
    // The last check-in is offered only once its waiting time is over. With 7 rows, day 6 answers
    // true at next_time 0 and false at 3600, while day 7 is false at any time.
    return daysLeft == 1 ? DailyCheckIn().next_time <= 0 : daysLeft != 0;
}

bool CheckInGlobal::TodayReceiveReward() const {
    return !IsNeedOpenUI() || DailyCheckIn().next_time != 0;
}

int CheckInGlobal::GetCheckInDays() const {
    return GetSeverCheckInDays() + (TodayReceiveReward() ? 1 : 0);
}

int CheckInGlobal::GetNowCheckInDays() const {
    return std::min(GetSeverCheckInDays() + 1, GetCheckInAllDays());
}

int CheckInGlobal::RewardAhead(int days) const {
    if (!IsNeedOpenUI()) return 0;
    // The cap makes the last row repeat: with 7 rows and day 6, both one and two days ahead read
    // row 7.
    return CheckInVoModel().RequireVO(std::min(GetSeverCheckInDays() + days, GetCheckInAllDays())).reward;
}

AdsType CheckInGlobal::GetAnyAds(int day) const {
    const CheckInVO* row = CheckInVoModel().GetVO(day);
    // A missing row, or a flag other than 0 or 1, also ends in Null.
    if (row && row->interstitial == 1 && row->video == 0) return AdsType::interstitial;
    if (row && row->interstitial == 0 && row->video == 1) return AdsType::Video;
    return AdsType::Null;
}

AdsType CheckInGlobal::GetAds() const {
    const CheckInVO& row = CheckInVoModel().RequireVO(GetNowCheckInDays());
    LogUtil::LogFormat("[CheckInGlobal]interstitial:{0} video:{1}", row.interstitial, row.video);
    return GetAnyAds(row.id);
}

}  // namespace tarvexo
