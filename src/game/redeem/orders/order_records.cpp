#include "game/redeem/orders/order_records.h"

#include "framework/core/app/module_mgr.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/ui/screen/g_ctrl.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/redeem/giftcard/dollars.h"
#include "game/redeem/giftcard/order_book.h"
#include "game/reward/core/modal_dialog.h"
#include "ui/ZQ667_AWSRedeem.h"

namespace tarvexo {
namespace {

// Null for a status that no stored order has.
const char* StatusText(int status) {
    switch (status) {
        case OrderStatus::kProcessing:
            return "Processing";
        case OrderStatus::kPending:
            return "Pending";
        case OrderStatus::kInQueue:
            return "In Queue";
        case OrderStatus::kSuccess:
            return "Success";
        default:
            return nullptr;
    }
}

}  // namespace

class AWSWalletItemGCtrl final : public GCtrl<ZQ667_AWSRedeem::com_amazonRecord> {
public:
    using GCtrl::GCtrl;

private:
    void OnFreshView() override {
        const auto& order = mData.Get<RedeemMainItemData>();
        ui->text_value->SetText(Dollars::Text(order.reward));
        ui->text_day->SetText(DateTimeMgr::GetDateTime(order.time).ToString("M/d/yyyy"));
        if (const char* status = StatusText(order.status)) {
            ui->text_static->SetText(status);
            ui->cont_status->SetSelectedIndex(order.status);
        }
    }
};

class AWSWalletUI final : public ScreenView<ZQ667_AWSRedeem::com_exchangeRecord> {
public:
    AWSWalletUI() : ScreenView(ModalDialog()) {}

private:
    static const std::vector<RedeemMainItemData>& Orders() {
        return ModuleMgr::Model<AWSWalletModel>().AWSWalletItemDatas;
    }

    void OnOpenBefore(const Payload& /*args*/) override {
        ui->btn_close->OnClick({this, &AWSWalletUI::CtrlCloseUI});
        ui->text_empty->SetVisible(Orders().empty());
        ui->list_item->SetVirtual();
        ui->list_item->SetItemRenderer({this, &AWSWalletUI::RenderOrder});
        ui->list_item->SetItemCount(static_cast<int>(Orders().size()));
    }

    void RenderOrder(int index, Widget& item) {
        if (index < std::ssize(Orders())) items_.Get(&item).SetData(Orders()[index]);
    }

    GCtrlTable<AWSWalletItemGCtrl> items_;
};

AWSWalletUICtrl::AWSWalletUICtrl()
    : ScreenCtrl(UICtrlMsg::AWSRedeemExchangeRecord_Open, UICtrlMsg::AWSRedeemExchangeRecord_Close) {}

void AWSWalletUICtrl::OpenUI(const Payload& args) {
    if (IsOpen()) return;
    ModuleMgr::Model<AWSWalletModel>().AWSWalletItemDatas = PreferencesMgr::Instance().AwsOrder();
    ScreenCtrl::OpenUI(args);
}

}  // namespace tarvexo
