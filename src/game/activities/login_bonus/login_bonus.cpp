/*
 * Shows the three bonus days and pays today's diamonds. OpenUI only joins the start-up popup
 * queue, and Show does the opening when the turn comes. The view works out today's number by
 * matching the server date against the table and passes it to Claim, which records the date,
 * starts the reward animation and gives up the turn when that ends.
 */
#include "game/activities/login_bonus/login_bonus.h"

#include <algorithm>
#include <array>

#include "framework/core/timer/date_time_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/startup/start_popup_queue.h"
#include "game/app/tables/activity_tables.h"
#include "runtime/io/text_format.h"
#include "ui/G111_loginbonus.h"

namespace tarvexo {
namespace {

using G111_loginbonus::com_day1Bonus;

constexpr int kDays = 3;

const OpenseverrewadsVO& RowOf(int day) {
    return OpenseverrewadsVOModel::Instance().RequireVO(day);
}

bool IsTaken(int day) {
    // The record keeps dates, not day numbers, so changing a date in the table makes that day
    // count as not taken.
    return std::ranges::count(PreferencesMgr::Instance().OpenSeverRewards(), RowOf(day).date) > 0;
}

// 0 when today has no bonus.
int TodaysDay() {
    // The dates are compared as text, so the table must write them exactly as
    // DateTimeToSimpleString does.
    const std::string today = DateTimeMgr::DateTimeToSimpleString(DateTimeMgr::Instance().GetServerCurrDateTime());
    for (int day = 1; day <= kDays; ++day) {
        if (RowOf(day).date == today) return day;
    }
    return 0;
}

DayType StateOf(int day, int today) {
    // On day 2, day 1 is Receive or Overdue while days 2 and 3 are Normal. When today is 0, all
    // three pass this test and none shows as overdue.
    if (day >= today) return DayType::Normal;
    return IsTaken(day) ? DayType::Receive : DayType::Overdue;
}

}  // namespace

class OpenSeverRewadsUI final : public ScreenView<G111_loginbonus::com_loginBonus, OpenSeverRewadsUICtrl> {
public:
    OpenSeverRewadsUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

private:
    void OnOpenBefore(const Payload&) override {
        RefreshDays();
        // The closure reads curDay at the tap, so it claims the day found by the last RefreshDays.
        ui->btn_get->OnClick({this, [this] { Ctrl().Claim(curDay); }});
    }

    void RefreshDays() {
        curDay = TodaysDay();
        const std::array cells{ui->com_day1Bonus, ui->com_day2Bonus, ui->com_day3Bonus};
        for (int day = 1; day <= kDays; ++day) {
            com_day1Bonus& cell = *cells[day - 1];
            cell.cont_switch->SetSelectedIndex(static_cast<int>(StateOf(day, curDay)));
            cell.cont_today->SetSelectedIndex(day == curDay ? com_day1Bonus::Today_yes : com_day1Bonus::Today_no);
            cell.text_diamond->SetText(ToText(RowOf(day).rewardsDiamonds));
        }
    }

    int curDay = 0;
};

OpenSeverRewadsUICtrl::OpenSeverRewadsUICtrl() : ScreenCtrl(UICtrlMsg_Logic::OpenSeverRewadsUI_Open) {}

void OpenSeverRewadsUICtrl::OpenUI(const Payload& /*args*/) {
    // The queue is given Show rather than OpenUI, which would only queue the popup again.
    StartPopupQueue::Instance().Add(*this, {this, &OpenSeverRewadsUICtrl::Show});
}

void OpenSeverRewadsUICtrl::Claim(int day) {
    CloseUI();
    // Without a bonus there is no animation to end the turn, so it is ended here; otherwise the
    // next popup would keep waiting.
    if (day == 0) return EndTurn();
    const OpenseverrewadsVO& row = RowOf(day);
    const PreferencesMgr::Claim written;  // the date with the reserved credit, which the fly-in's end releases
    PreferencesMgr::Instance().OpenSeverRewards().push_back(row.date);
    PreferencesMgr::Instance().SaveOpenSeverRewards();
    CommonGlobal::Instance().CongratulationToRewardAniFlow(
        row.rewardsDiamonds, row, "rewardsDiamonds", {this, &OpenSeverRewadsUICtrl::EndTurn},
        CommonGlobal::ReserveCredit(row.rewardsDiamonds, row, "rewardsDiamonds"));
}

void OpenSeverRewadsUICtrl::EndTurn() {
    StartPopupQueue::Instance().EndTurn(*this);
}

}  // namespace tarvexo
