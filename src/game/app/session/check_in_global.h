// The state of the check-in cycle, derived from the server's check-in record and the CheckIn table.
#pragma once

#include "framework/core/app/singleton.h"
#include "game/app/protocol/records/info_records.h"

namespace tarvexo {

class InfoModel;

// The advertisement that a day's check-in asks for; a day that asks for both asks for none.
enum class AdsType { Null = 1, interstitial = 2, Video = 3 };

class CheckInGlobal final : public Singleton<CheckInGlobal> {
public:
    void Init();

    // `day` counts the check-ins done in this cycle; `next_time` is 0 while today's is open.
    BasicDailyCheckIn DailyCheckIn() const;
    int GetCheckInAllDays() const;
    int GetSeverCheckInDays() const { return DailyCheckIn().day; }
    bool IsOneWeek() const;  // still in the first week
    int IsOneWeekInt() const { return IsOneWeek() ? 0 : 1; }
    // False once the cycle has nothing more to give.
    bool IsNeedOpenUI() const;
    bool TodayReceiveReward() const;
    int GetCheckInDays() const;
    int GetNowCheckInDays() const;
    int GetTodayReward() const { return RewardAhead(1); }
    int GetTomorrowReward() const { return RewardAhead(2); }
    AdsType GetAnyAds(int day) const;
    AdsType GetAds() const;

private:
    int RewardAhead(int days) const;

    Handle<InfoModel> infoModel;
};

}  // namespace tarvexo
