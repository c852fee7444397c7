#include "game/redeem/orders/order_email.h"

#include "framework/core/event/app_msg.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/card_tables.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/redeem/giftcard/dollars.h"
#include "game/redeem/giftcard/order_book.h"
#include "game/reward/cashout/email_form.h"
#include "game/reward/core/modal_dialog.h"
#include "ui/ZQ667_AWSRedeem.h"

namespace tarvexo {

class AWSEmailUI final : public ScreenView<ZQ667_AWSRedeem::com_Account, AWSEmailUICtrl> {
public:
    AWSEmailUI() : ScreenView(ModalDialog()) {}

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        ui->text_value->SetText(Dollars::Text(Ctrl().data.reward));
        ui->btn_close->OnClick({this, &AWSEmailUI::CtrlCloseUI});
        ui->btn_cashOut->OnClick({this, &AWSEmailUI::OnCashOutClick});
    }

    void AddListener() override {
        Listen(AppDispatcher::Instance(), AppMsg::WebSocketServer_Disconnect, {this, [this] { EnableButtons(true); }});
    }

    void OnCashOutClick() {
        if (!EmailForm::Accept(ui->text_input1->Text(), ui->text_input2->Text())) return;
        EnableButtons(false);
        if (!Ctrl().PlaceOrder(ui->text_input1->Text())) EnableButtons(true);
    }

    void EnableButtons(bool isEnabled) {
        ui->btn_cashOut->SetEnabled(isEnabled);
        ui->btn_close->SetEnabled(isEnabled);
    }
};

AWSEmailUICtrl::AWSEmailUICtrl() : OrderPageCtrl(UICtrlMsg::AWSRedeemAccount_Open, UICtrlMsg::AWSRedeemAccount_Close) {}

bool AWSEmailUICtrl::PlaceOrder(const std::string& email) {
    const bool isServerCard = AzCardVOModel::Instance().RequireVO(data.id).isServer;
    return isServerCard ? AwsCardCtrl::Instance().DoAWSRedeem(data, email, false) : NoRedeem();
}

bool AWSEmailUICtrl::NoRedeem() {
    RedeemMainItemData order;
    {
        // The spend and the order that it pays for reach the disk together.
        const PreferencesMgr::Claim claim;
        if (!AwsCardCtrl::Instance().AWSFetchReward(-static_cast<float>(data.reward))) return false;
        order = OrderBook::NewOrder(data.id, data.reward, false);
        OrderBook::AddLocal(order);
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::AWSRedeemSuccess_Open, order);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateAwsUI);
    CloseUI();
    return true;
}

}  // namespace tarvexo
