// The challenge calendar of this month and the last, with the selected day's goal and the cups towards the crown.
#pragma once

#include <vector>

#include "framework/ui/screen/screen_view.h"
#include "game/activities/challenge/daily_challenge_ctrl.h"
#include "ui/G008_dailychallenge.h"

namespace tarvexo {

class DailyChallengeUI final : public ScreenView<G008_dailychallenge::com_challenges, DailyChallengeUICtrl> {
public:
    DailyChallengeUI();

    // After the stored calendar or the selection has changed.
    void RefreshItemData();
    void ShowCups();

private:
    void OnBind() override;
    void OnOpen(const Payload& args) override;

    void InitNormal();
    void InitParams();
    void OnBigPrizeBtnClick();
    // The month that the calendar shows.
    const DateTime& CurMonth() const { return curMonth; }
    void SetCurMonth(const DateTime& month);
    void UpdateCurMonth();
    void InitMonthDataList();
    void OnLeftBtnClick();
    void OnRightBtnClick();
    bool ShowsEarlierMonth() const;

    void RenderDay(int index, G008_dailychallenge::com_day& cell);
    void OnClickDayItem(int index);
    // False when the month on show has no challenge on that date.
    bool Select(const DateTime& date);
    void UpdateSelectDay();

    DateTime curMonth;
    std::vector<DayItemData> MonthDataList;
};

}  // namespace tarvexo
