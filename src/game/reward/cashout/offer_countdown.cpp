/*
 * Shows how far the card's balance is from the target while a countdown runs to the end of the
 * offer. The controller stores the card in AwsCardCtrl before the view opens, because the view's
 * calls to FirstRedeemOffer depend on it. The view reads the balance once per opening and keeps
 * the offer's progress, which it passes to the e-mail windows. When the time runs out, it opens
 * the failure window and closes itself.
 */
#include "game/reward/cashout/offer_countdown.h"

#include "framework/ui/screen/screen_view.h"
#include "game/activities/five_day/five_day_ladder.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/reward/cashout/first_redeem.h"
#include "game/reward/core/countdown.h"
#include "game/reward/core/modal_dialog.h"
#include "runtime/io/text_format.h"
#include "ui/ZQ666_PaypalByTimer.h"

namespace tarvexo {
namespace {

constexpr int kGiftCardPage = 1;
constexpr double kFullBar = 100;

}  // namespace

class PaypalByTimerUI final : public ScreenView<ZQ666_PaypalByTimer::com_paypalByTimer> {
public:
    PaypalByTimerUI() : ScreenView(ModalDialog()) {}

    void UpdatePPKValue() {
        const auto& card = ui->btn_playple->com_payple;
        const int target = FirstRedeemOffer::Target();
        const char* format = FirstRedeemOffer::IsForGiftCard() ? "${0:0.00} / ${1:0.00}" : "{0:0.00} / {1:0.00}";
        // The bar takes a percentage: a balance of 30 with a target of 50 gives 100 * 30 / 50 =
        // 60.
        card->bp_pp->SetValue(kFullBar * num / target);
        card->bp_pp->valueText->SetText(Format(format, num, target));
        card->text_value->SetText(Format("${0}", target));
    }

private:
    void OnBind() override {
        ui->btn_close->OnClick({this, &PaypalByTimerUI::CtrlCloseUI});
        ui->btn_enterInput->OnClick({this, &PaypalByTimerUI::OnEnterClick});
        ui->btn_daily->OnClick({this, [this] { uiCtrlDispatcher->Dispatch(UICtrlMsg::DailyActivityUI_Open); }});
        ui->btn_daily->SetVisible(FirstRedeemOffer::IsForGiftCard() && !FiveDayLadder::IsOver());
        ui->btn_daily->SetEnabled(FiveDayLadder::HasCashOutsLeft());
    }

    void OnOpenBefore(const Payload& /*args*/) override {
        // Must be read before UpdatePPKValue, which draws from this copy.
        num = FirstRedeemOffer::Balance();
        const bool isGiftCard = FirstRedeemOffer::IsForGiftCard();
        if (isGiftCard) {
            ui->IsInputEmail->SetSelectedIndex(kGiftCardPage);
            ui->btn_playple->com_payple->type->SetSelectedIndex(kGiftCardPage);
            ui->btn_enterInput->type->SetSelectedIndex(kGiftCardPage);
        }
        ui->descInfo->SetText(Format(
            isGiftCard ? "Collect [color=#FFFF00]${0}[/color] Amazon in [color=#FFFF00]{1}[/color] days  to cash out:"
                       : "Collect [color=#FFFF00]{0}[/color] PayPal in [color=#FFFF00]{1}[/color] days  to cash out:",
            FirstRedeemOffer::Target(), FirstRedeemOffer::WholeDays()));
        UpdatePPKValue();
        // Start ticks at once, so the time text is filled in here. If the offer has already ended,
        // OnTimeOver also runs inside this call.
        countdown_.Start(FirstRedeemOffer::End(), {this, &PaypalByTimerUI::UpdateTimer},
                         {this, &PaypalByTimerUI::OnTimeOver});
    }

    // Ends the ticks with the window; a view that lived on would otherwise still get them and
    // could open the failure window later.
    void OnClose() override { countdown_.Stop(); }
    void UpdateTimer(std::int64_t left) { ui->inputTimerText->SetText(Countdown::PaddedText(left)); }

    void OnTimeOver() {
        finishTask = OfferProgress::TimeOver;
        uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalRedeemFail_Open);
        CtrlCloseUI();
    }

    void OnEnterClick() {
        // Only TargetNotMet is raised, so a TimeOver that the countdown has set stays. Reaching
        // the target exactly is enough.
        if (finishTask == OfferProgress::TargetNotMet && num >= static_cast<float>(FirstRedeemOffer::Target()))
            finishTask = OfferProgress::TargetMet;
        // A stored address leads straight to the confirmation, otherwise the entry comes first. An
        // unmet target does not stop the click here; the confirmation answers it with a toast when
        // the player cashes out.
        const bool hasEmail = !FirstRedeemOffer::Email().empty();
        uiCtrlDispatcher->Dispatch(hasEmail ? UICtrlMsg::EmailDescUI_Open : UICtrlMsg::PaypalinputEmailUI_Open,
                                   finishTask);
    }

    float num = 0;  // the balance when the window opened
    OfferProgress finishTask = OfferProgress::TargetNotMet;
    Countdown countdown_;
};

PaypalByTimerUICtrl::PaypalByTimerUICtrl()
    : ScreenCtrl(UICtrlMsg::PaypalByTimerUI_Open, UICtrlMsg::PaypalByTimerUI_Close) {}

void PaypalByTimerUICtrl::AddListener() {
    // The confirmation window sends this whenever its CloseUI runs, also when this window is not
    // open.
    Listen(uiCtrlDispatcher, UICtrlMsg::PaypalinputUpdateState, {this, &PaypalByTimerUICtrl::UpdateState});
}

void PaypalByTimerUICtrl::OpenUI(const Payload& args) {
    // Without a payload the card is unknown, so the window stays shut. The type is set before the
    // base class opens the view, which reads it while opening.
    if (!args.HasValue()) return;
    AwsCardCtrl::Instance().type = args.Get<std::string>();
    ScreenCtrl::OpenUI(args);
}

void PaypalByTimerUICtrl::UpdateState() {
    if (IsOpen()) Ui()->UpdatePPKValue();
}

}  // namespace tarvexo
