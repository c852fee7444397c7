#include "game/redeem/orders/order_notices.h"

#include <algorithm>

#include "framework/core/timer/date_time_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/redeem/giftcard/dollars.h"
#include "game/redeem/orders/gift_code.h"
#include "game/redeem/orders/order_phases.h"
#include "game/reward/core/countdown.h"
#include "game/reward/core/modal_dialog.h"
#include "ui/ZQ667_AWSRedeem.h"

namespace tarvexo {

class AWSOopsUI final : public ScreenView<ZQ667_AWSRedeem::com_Oop> {
public:
    AWSOopsUI() : ScreenView(ModalDialog()) {}

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        ui->btn_close->OnClick({this, &AWSOopsUI::CtrlCloseUI});
        ui->btn_ok->OnClick({this, &AWSOopsUI::CtrlCloseUI});
        CountDownToMidnight();
    }

    void OnClose() override { countdown_.Stop(); }

    void CountDownToMidnight() {
        const DateTime midnight = DateTimeMgr::Instance().GetServerCurrDateTime().Date().AddDays(1);
        countdown_.Start(DateTimeMgr::GetTimeStamp(midnight), {this, &AWSOopsUI::UpdateTime},
                         {this, &AWSOopsUI::CountDownToMidnight});
    }

    void UpdateTime(std::int64_t left) { ui->text_time->SetText(Countdown::PaddedText(left % Seconds::kPerDay)); }

    Countdown countdown_;
};

class AWSRedeemSuccessUI final : public ScreenView<ZQ667_AWSRedeem::com_SuccessUI, AWSRedeemSuccessUICtrl> {
public:
    AWSRedeemSuccessUI() : ScreenView(ModalDialog()) {}

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        ui->btn_close->OnClick({this, &AWSRedeemSuccessUI::CtrlCloseUI});
        ui->btn_ok->OnClick({this, &AWSRedeemSuccessUI::CtrlCloseUI});

        const RedeemMainItemData& order = Ctrl().data;
        const OrderTerms terms = OrderTerms::ForCard(order.id);
        int days = terms.processingDays != 0 ? terms.processingDays : terms.pendingDays;
        if (days == 0) {
            days = 1;
            ui->text_time->SetVisible(false);
            ui->text1->SetText(
                "The order is submitted successfully, You just need to wait and get your redemption code");
        }
        ui->text_value->SetText(Dollars::Text(order.reward));
        ui->text_tip->SetText(
            Format("You Can get [color=#FF0000][size=50]${0}[/size][/color] in "
                   "[color=#FF0000][size=50]{1}[/size][/color] days",
                   order.reward, days));
        countdown_.Start(Countdown::DaysFromNow(days), {this, &AWSRedeemSuccessUI::UpdateTime});
    }

    void OnClose() override { countdown_.Stop(); }
    void UpdateTime(std::int64_t left) { ui->text_time->SetText(Countdown::PaddedText(left, " : ")); }

    Countdown countdown_;
};

class AWSFailUI final : public ScreenView<ZQ667_AWSRedeem::com_faile, AWSFailUICtrl> {
public:
    AWSFailUI() : ScreenView(ModalDialog(UILayerType::Highest)) {}

    void SetValue() { ui->text_value->SetText(Dollars::Text(Ctrl().value)); }

private:
    void OnBind() override {
        ui->btn_close->OnClick({this, &AWSFailUI::CtrlCloseUI});
        ui->btn_ok->OnClick({this, &AWSFailUI::CtrlCloseUI});
    }
};

class AWSSuccessTipUI final : public ScreenView<ZQ667_AWSRedeem::com_amazonTips, AWSSuccessTipUICtrl> {
public:
    AWSSuccessTipUI() : ScreenView(ModalDialog()) {}

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        const RedeemMainItemData& order = Ctrl().data;
        const OrderTerms terms = OrderTerms::ForCard(order.id);
        countdown_.Start(OrderPhases::CodeEnd(order, terms), {this, &AWSSuccessTipUI::UpdateTime});
        ui->text_day->SetText(Format("This card will expire in {0} days", terms.validDays));
        ui->btn_amazonCard->text_code->SetText(order.gift_code);
        ui->btn_amazonCard->text_value->SetText(Dollars::Text(order.reward));

        ui->btn_close->OnClick({this, &AWSSuccessTipUI::CtrlCloseUI});
        ui->btn_amazon->OnClick(&GiftCode::OpenStore);
        // The code on show, although the controller may have heard of a later order since.
        ui->btn_amazonCard->OnClick({this, [code = order.gift_code] { GiftCode::Copy(code); }});
    }

    void OnClose() override { countdown_.Stop(); }
    void UpdateTime(std::int64_t left) { ui->text_time->SetText(Countdown::PlainText(left)); }

    Countdown countdown_;
};

AWSOopsUICtrl::AWSOopsUICtrl() : ScreenCtrl(UICtrlMsg::AWSOops_Open, UICtrlMsg::AWSOops_Close) {}

AWSRedeemSuccessUICtrl::AWSRedeemSuccessUICtrl()
    : OrderPageCtrl(UICtrlMsg::AWSRedeemSuccess_Open, UICtrlMsg::AWSRedeemSuccess_Close) {}

AWSSuccessTipUICtrl::AWSSuccessTipUICtrl() : OrderPageCtrl(UICtrlMsg::AWSSuccess_Open, UICtrlMsg::AWSSuccess_Close) {}

AWSFailUICtrl::AWSFailUICtrl() : ScreenCtrl(UICtrlMsg::AWSRedeemFaile_Open, UICtrlMsg::AWSRedeemFaile_Close) {}

void AWSFailUICtrl::OpenUI(const Payload& args) {
    if (!args.HasValue()) return;
    value = std::max(value, static_cast<float>(args.Get<double>()));
    ScreenCtrl::OpenUI(args);
    if (IsOpen()) Ui()->SetValue();
}

void AWSFailUICtrl::CloseUI(const Payload& args) {
    value = 0;
    ScreenCtrl::CloseUI(args);
}

}  // namespace tarvexo
