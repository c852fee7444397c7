#include "game/redeem/orders/order_list.h"

#include <algorithm>
#include <utility>

#include "framework/core/app/module_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/model_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/tables/card_tables.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/redeem/giftcard/order_book.h"
#include "game/redeem/orders/order_row_ui.h"
#include "game/reward/core/modal_dialog.h"
#include "game/reward/core/return_to_game.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

class RedeemMainUI final : public ScreenView<ZQ667_AWSRedeem::com_cashOut, RedeemMainUICtrl> {
public:
    RedeemMainUI() : ScreenView(ModalDialog()) { uiInfo.isTickUpdate = true; }

    // A row asks for this while it is being drawn or is ticking, so it waits for the next frame.
    void RebuildSoon() { needsRebuild_ = true; }

    void UpdateAwsValue() { ui->text_value->SetText(FormatNumber(CommonGlobal::Instance().AWS(), "0.00")); }

    void OnOrderSuccess(const RedeemMainItemData& order) {
        for (RedeemMainItemCtrl* row : redeemMainItemCtrl.All()) row->OnOrderSuccess(order);
    }

private:
    void OnBind() override {
        const auto sendOnClick = [this](Button& button, MsgId message) {
            button.OnClick({this, [this, message] { uiCtrlDispatcher->Dispatch(message); }});
        };
        sendOnClick(*ui->btn_close, UICtrlMsg::AWSRedeemMain_Close);
        sendOnClick(*ui->btn_email, UICtrlMsg::C_OpenFeedBackUI);
        sendOnClick(*ui->btn_jilu, UICtrlMsg::AWSRedeemExchangeRecord_Open);
        ui->list_item->SetItemRenderer({this, &RedeemMainUI::RenderRow});
    }

    void OnOpenBefore(const Payload& /*args*/) override { UpdateMainUI(); }
    void OnClose() override { redeemMainItemCtrl = {}; }

    void Update() override {
        if (std::exchange(needsRebuild_, false)) UpdateMainUI();
    }

    void UpdateMainUI() {
        UpdateAwsValue();
        BindUICom();
        UpdateList();
    }

    // Fresh row views for every rebuild; the renderer is bound once, in OnBind.
    void BindUICom() { redeemMainItemCtrl = {}; }

    void UpdateList() {
        RedeemMainModel& model = ModuleMgr::Model<RedeemMainModel>();
        model.InitData();
        ui->list_item->SetItemCount(static_cast<int>(model.redeemMainItemDatas.size()));
    }

    void RenderRow(int index, Widget& item) {
        const auto& rows = ModuleMgr::Model<RedeemMainModel>().redeemMainItemDatas;
        if (index >= std::ssize(rows)) return;
        Ctrl().NoteShown(rows[index]);
        redeemMainItemCtrl.Get(&item).SetData(rows[index]);
    }

    GCtrlTable<RedeemMainItemCtrl> redeemMainItemCtrl;
    bool needsRebuild_ = false;
};

void RedeemMainModel::InitData() {
    redeemMainItemDatas.clear();
    for (const RedeemMainItemData& order : PreferencesMgr::Instance().AwsOrder()) {
        if (!order.isShow) redeemMainItemDatas.push_back(order);
    }
    for (const AzCardVO* card : AwsCardCtrl::Instance().GetAwsCanRedeemList()) {
        RedeemMainItemData& row = redeemMainItemDatas.emplace_back();
        row.id = card->id;
        row.reward = FloatToDouble(card->reward);
    }
}

RedeemMainUICtrl::RedeemMainUICtrl() : ScreenCtrl(UICtrlMsg::AWSRedeemMain_Open, UICtrlMsg::AWSRedeemMain_Close) {}

void RedeemMainUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::UpdateAwsUI, {this, &RedeemMainUICtrl::UpdateUI});
    Listen(uiCtrlDispatcher, UICtrlMsg::OrderSuccess, {this, &RedeemMainUICtrl::OnOrderSuccess});
    Listen(modelDispatcher, ModelMsg::Database_UpdateAWS, {this, &RedeemMainUICtrl::OnUpdateUI_AWSUpdateCredit});
}

void RedeemMainUICtrl::CloseUI(const Payload& args) {
    if (!IsOpen()) return;
    ReturnToGame(GameType::Common);
    ScreenCtrl::CloseUI(args);
}

void RedeemMainUICtrl::UpdateUI() {
    IsOpen() ? Ui()->RebuildSoon() : ModuleMgr::Model<RedeemMainModel>().InitData();
}

void RedeemMainUICtrl::OnUpdateUI_AWSUpdateCredit() {
    if (IsOpen()) Ui()->UpdateAwsValue();
}

void RedeemMainUICtrl::NoteShown(const RedeemMainItemData& order) {
    if (!WasShown(order)) shownOrders_.push_back(order);
}

bool RedeemMainUICtrl::WasShown(const RedeemMainItemData& order) const {
    return std::ranges::any_of(shownOrders_, [&](const auto& shown) { return OrderBook::IsSameOrder(shown, order); });
}

void RedeemMainUICtrl::OnOrderSuccess(const Payload& args) {
    const auto& order = args.Get<RedeemMainItemData>();
    RedeemMainItemData* stored = OrderBook::Find(order);
    if (!stored || !WasShown(order) || !OrderPhases::Succeed(*stored)) return;
    OrderBook::Save();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::AWSSuccess_Open, *stored);
    if (IsOpen()) Ui()->OnOrderSuccess(order);
}

}  // namespace tarvexo
