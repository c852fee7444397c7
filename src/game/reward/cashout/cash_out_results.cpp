/*
 * Fills the two closing windows of a cash-out and decides where the player goes when they shut.
 * The views only read state: the failure text comes from FirstRedeemOffer, the success text from
 * the result in AwsCardCtrl. The controllers change that state, so order matters: the result must
 * be in AwsCardCtrl before the success window opens, and it stays there until CloseUI has chosen
 * the next screen. Opening a window that is already open does nothing.
 */
#include "game/reward/cashout/cash_out_results.h"

#include "framework/ui/screen/screen_view.h"
#include "game/activities/five_day/five_day_ladder.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/tables/card_tables.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/reward/cashcard/pp_card_ctrl.h"
#include "game/reward/cashout/first_redeem.h"
#include "game/reward/core/countdown.h"
#include "game/reward/core/modal_dialog.h"
#include "game/screens/common/redeem_entries.h"
#include "runtime/io/text_format.h"
#include "ui/ZQ666_PaypalByTimer.h"

namespace tarvexo {
namespace {

constexpr int kConditionRow = 1;

bool IsDaily(CashOutResult result) {
    return result == CashOutResult::DailyGiftCard || result == CashOutResult::DailyCash;
}

// Both buttons of a result also close the countdown window beneath it.
template <class Root>
class ResultView : public ScreenView<Root> {
public:
    ResultView() : ScreenView<Root>(ModalDialog()) {}

private:
    void OnBind() override {
        this->ui->btn_close->OnClick({this, &ResultView::Dismiss});
        this->ui->btn_ok->OnClick({this, &ResultView::Dismiss});
    }

    // Closes the result first, then the countdown window. When the countdown in RedeemSuccessUI
    // ends, it calls CtrlCloseUI directly and sends no close message to that other window.
    void Dismiss() {
        this->CtrlCloseUI();
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PaypalByTimerUI_Close);
    }
};

}  // namespace

class RedeemFailUI final : public ResultView<ZQ666_PaypalByTimer::com_redeemFaile> {
    void OnOpen(const Payload& /*args*/) override {
        const bool isGiftCard = FirstRedeemOffer::IsForGiftCard();
        ui->isInputEmail->SetSelectedPage(isGiftCard ? "gift" : "cash");
        // The inner Format builds the goal, with a dollar sign only for a gift card; the outer one
        // puts it in {0} and the offer's length in {1}.
        ui->inputFinish->SetText(Format(
            "Sorry, you did not collect {0} in {1} days. The activity has ended. Please redeem other gift cards.",
            Format(isGiftCard ? "${0} Amazon" : "{0} Paypal", FirstRedeemOffer::Target()),
            FirstRedeemOffer::WholeDays()));
    }
};

class RedeemSuccessUI final : public ResultView<ZQ666_PaypalByTimer::com_redeemSuccess> {
    void OnOpen(const Payload& /*args*/) override {
        const AwsCardCtrl& engine = AwsCardCtrl::Instance();
        // Daily cash brings its own processing time, while the other results share the table's
        // value. The number feeds both the transfer text and the countdown.
        const int days =
            engine.canOpen == CashOutResult::DailyCash ? engine.time : NewModelVOStatic::newGiftCardProcessingTime;
        switch (engine.canOpen) {
            case CashOutResult::None:
                break;
            case CashOutResult::DailyGiftCard:
                ShowDailyGiftCard(engine.reward);
                break;
            case CashOutResult::DailyCash:
                ShowTransfer("dailyCash", false, engine.reward, days);
                break;
            case CashOutResult::WholeBalance:
                ShowTransfer(engine.IsGiftCardKind() ? "wholeGift" : "wholeCash", engine.IsGiftCardKind(),
                             engine.reward, days);
                break;
        }
        countdown_.Start(Countdown::DaysFromNow(days), {this, &RedeemSuccessUI::ComputingTime},
                         {this, &RedeemSuccessUI::CtrlCloseUI});
    }

    // The callbacks are bound to this view, so a countdown left running would go on calling it
    // after the close.
    void OnClose() override { countdown_.Stop(); }

    void ShowDailyGiftCard(float amount) {
        ui->isInputEmail->SetSelectedPage("dailyGift");
        ui->text_tip->SetText(Format("You get [color=#FFFC00]${0}[/color] in 1 day", amount));
        ui->inputFinish->SetText(
            "The order is submitted successfully, You just need to wait and get your redemption code ");
    }

    void ShowTransfer(const char* page, bool isGiftCard, float amount, int days) {
        ui->isInputEmail->SetSelectedPage(page);
        ui->inputFinish1->SetText(
            Format("The order is submitted successfully, your money will be transferred to your {0} Account In: ",
                   isGiftCard ? "Amazon" : "Paypal"));
        ui->text_tip->SetText(Format("You Can get [color=#FFFC00]{0}{1}[/color] in [color=#FFFC00]{2}[/color] days",
                                     isGiftCard ? "$" : "", amount, days));
    }

    void ComputingTime(std::int64_t left) { ui->emailValue->SetText(Countdown::PaddedText(left)); }

    Countdown countdown_;
};

RedeemFailUICtrl::RedeemFailUICtrl()
    : ScreenCtrl(UICtrlMsg::PaypalRedeemFail_Open, UICtrlMsg::PaypalRedeemFail_Close) {}

void RedeemFailUICtrl::OpenUI(const Payload& args) {
    if (IsOpen()) return;
    ScreenCtrl::OpenUI(args);
    // Comes last because the view's OnOpen reads the offer's kind, target and length.
    FirstRedeemOffer::Finish();
}

void RedeemFailUICtrl::CloseUI(const Payload& args) {
    if (!IsOpen()) return;
    // The offer was finished when the window opened, so its kind has to outlive Finish for this
    // choice to work.
    if (FirstRedeemOffer::IsForGiftCard())
        uiCtrlDispatcher->Dispatch(UICtrlMsg::AWSRedeemMain_Open);
    else
        OpenRedeem();
    ScreenCtrl::CloseUI(args);
}

void RedeemFailUICtrl::OpenRedeem() {
    const CommonGlobal& global = CommonGlobal::Instance();
    if (!global.GiftSwitch()) return;
    // A balance equal to the requirement unlocks the page. Below it the flag keeps its value, so
    // an earlier unlock still holds.
    if (global.PP() >= PpCardConditionVOModel::Instance().RequireVO(kConditionRow).paypalBalance)
        PreferencesMgr::Instance().SetIsOpenRedeem(true);
    RedeemEntries::ShowGpCardWindow();
}

RedeemSuccessUICtrl::RedeemSuccessUICtrl()
    : ScreenCtrl(UICtrlMsg::PaypalSuccess_Open, UICtrlMsg::PaypalSuccess_Close) {}

void RedeemSuccessUICtrl::OpenUI(const Payload& args) {
    if (IsOpen()) return;
    const AwsCardCtrl& engine = AwsCardCtrl::Instance();
    // The IsOpen test above keeps a repeated open message from marking the same reward twice.
    if (IsDaily(engine.canOpen)) FiveDayLadder::MarkPaid(engine.reward);
    ScreenCtrl::OpenUI(args);
    // The history is fetched anew because an order has just been submitted.
    PPCardCtrl::Instance().FetchRedeemHistory();
}

void RedeemSuccessUICtrl::CloseUI(const Payload& args) {
    if (!IsOpen()) return;
    AwsCardCtrl& engine = AwsCardCtrl::Instance();
    // The result is read here and cleared further down, so ClearResult cannot move up. A daily
    // result leads to the gift-card page if a first daily order has set the flag, and otherwise
    // back to the daily activity; a whole-balance result opens no further screen.
    if (IsDaily(engine.canOpen)) {
        PreferencesMgr& prefs = PreferencesMgr::Instance();
        uiCtrlDispatcher->Dispatch(prefs.IsRedeemEmail() ? UICtrlMsg::AWSRedeemMain_Open
                                                         : UICtrlMsg::DailyActivityUI_Open);
        // The flag serves one closing only; left set, it would also redirect the next daily
        // result.
        prefs.SetIsRedeemEmail(false);
    }
    engine.ClearResult();
    ScreenCtrl::CloseUI(args);
}

}  // namespace tarvexo
