/*
 * Draws the five-day panel and decides when it opens by itself. At game start the controller puts
 * the panel in the start-up popup queue if the player qualifies, and closing it ends that turn.
 * The view fills its five cells once, while binding, from FiveDayLadder and the player record. A
 * redeem tap opens the e-mail window with the day's request, and a paid day's shortcut goes
 * through the controller to the matching orders.
 */
#include "game/activities/five_day/five_day_panel.h"

#include "framework/platform/channel/base_channel.h"
#include "framework/platform/channel/channel.h"
#include "framework/ui/screen/screen_view.h"
#include "game/activities/five_day/five_day_ladder.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/startup/start_popup_queue.h"
#include "game/app/tables/card_tables.h"
#include "game/reward/core/modal_dialog.h"
#include "game/screens/common/redeem_entries.h"
#include "runtime/io/text_format.h"
#include "ui/ZQ666_PaypalByTimer.h"

namespace tarvexo {
namespace {

constexpr int kOtherDaysMax = 100;

}  // namespace

class DailyActivityUI final : public ScreenView<ZQ666_PaypalByTimer::com_Daily, DailyActivityUICtrl> {
public:
    DailyActivityUI() : ScreenView(ModalDialog()) { uiName = "PaypalByTimerUI"; }

private:
    void OnBind() override {
        ui->btn_close->OnClick({this, &DailyActivityUI::CtrlCloseUI});
        SetUI();
    }

    void SetUI() {
        int day = 0;
        // A braced list needs one type for all its elements, so com_5 gets its own call and the
        // helpers are templates. The counter is raised before use, which gives days 1 to 5.
        for (const auto& cell : {ui->com_1, ui->com_2, ui->com_3, ui->com_4}) ShowDay(*cell, ++day);
        ShowDay(*ui->com_5, ++day);
    }

    template <class Cell>
    void ShowDay(Cell& cell, int day) {
        cell.text_day->SetText(Format("Day{0}", day));
        SetType(cell, day);
        SetBP(*cell.bp_video, day);
        SetBtnVisible(cell, day);
    }

    // The gift-card or the cash-card picture.
    template <class Cell>
    static void SetType(Cell& cell, int day) {
        cell.img_aws->SetVisible(FiveDayLadder::PaysGiftCard(day));
        cell.img_pp->SetVisible(!FiveDayLadder::PaysGiftCard(day));
    }

    template <class Cell>
    void SetBtnVisible(Cell& cell, int day) {
        const bool isPaid = FiveDayLadder::IsPaid(day);
        for (Widget* part :
             std::initializer_list<Widget*>{&*cell.bp_video, &*cell.img_bg, &*cell.img_aws, &*cell.text_day})
            if (isPaid) part->SetEnabled(false);
        cell.btn_go->SetVisible(isPaid);
        cell.btn_go->SetTitle(FiveDayLadder::RangeText(day));
        cell.btn_go->OnClick({this, [this, day] { Ctrl().OnBtnGoClick(day); }});

        const bool isUnlocked = FiveDayLadder::CanCashOut(day);
        cell.btn_redeem->SetVisible(!isPaid);
        // Only greyed, not disabled, so that a tap on a locked day can still explain itself with a
        // toast.
        cell.btn_redeem->SetGreyed(!isUnlocked);
        cell.btn_redeem->SetTitle(FiveDayLadder::RangeText(day));
        // isUnlocked is captured by value: the tap acts on the state that was drawn, not on a new
        // check.
        cell.btn_redeem->OnClick({this, [this, day, isUnlocked] { OnBtnClick(day, isUnlocked); }});
    }

    static void SetBP(ZQ666_PaypalByTimer::bp_pp& bar, int day) {
        const PreferencesMgr& prefs = PreferencesMgr::Instance();
        const int needed = FiveDayLadder::Row(day).redeemVideoCount;
        const bool isToday = day == prefs.AwsLoginDay();
        // The record holds only today's video count, so other days show 0 on an empty bar, while
        // the text still names their own goal. With 3 of 5 watched today, the bar stands at 3 of
        // 5.
        const int watched = isToday ? prefs.TodayVideo() : 0;
        bar.SetMax(isToday ? needed : kOtherDaysMax);
        bar.SetValue(watched);
        bar.valueText->SetText(Format("{0} / {1} Vides", watched, needed));
    }

    void OnBtnClick(int day, bool isUnlocked) {
        if (isUnlocked)
            uiCtrlDispatcher->Dispatch(UICtrlMsg::AwsinputEmailUI_Open, FiveDayLadder::Request(day));
        else
            Channel::Current().toast("Please complete the task first");
    }
};

DailyActivityUICtrl::DailyActivityUICtrl()
    : ScreenCtrl(UICtrlMsg::DailyActivityUI_Open, UICtrlMsg::DailyActivityUI_Close) {}

void DailyActivityUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &DailyActivityUICtrl::OnGameStart});
}

void DailyActivityUICtrl::OpenUI(const Payload& args) {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // Day 0 matches no cell, so the first opening starts the ladder at day 1. This has to come
    // before the base call, which opens the view that reads the day.
    if (prefs.AwsLoginDay() == 0) prefs.SetAwsLoginDay(1);
    ScreenCtrl::OpenUI(args);
}

void DailyActivityUICtrl::CloseUI(const Payload& args) {
    ScreenCtrl::CloseUI(args);
    StartPopupQueue::Instance().EndTurn(*this);
}

void DailyActivityUICtrl::OnGameStart() {
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    // These conditions are tested when the panel joins the queue; its turn later opens it without
    // asking again.
    if (prefs.OpenRedeemEmail() && CommonGlobal::Instance().GiftSwitch() && !prefs.TodayRedeem() &&
        !FiveDayLadder::IsOver())
        StartPopupQueue::Instance().Add(*this, {this, [this] { OpenUI(); }});
}

void DailyActivityUICtrl::OnBtnGoClick(int day) {
    if (FiveDayLadder::PaysGiftCard(day))
        uiCtrlDispatcher->Dispatch(UICtrlMsg::AWSRedeemMain_Open);
    else
        RedeemEntries::ShowGpCardWindow();
}

}  // namespace tarvexo
