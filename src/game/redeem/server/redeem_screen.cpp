/*
 * Shows the gift, cash-out and diamond exchange pages of one screen, each run by its own
 * controller that reads the models and CommonGlobal. Opening passes two gates, the gift switch and
 * the privacy question, before the view is created and filled. Taps on offers go through the cells
 * to the confirmation, while the exchange button sends RedeemCash directly. Info_Updated refreshes
 * balances and the wallet title, and FreshGiftCard redraws the gift list once RedeemCtrl has
 * rebuilt it.
 */
#include "game/redeem/server/redeem_screen.h"

#include <cmath>

#include "framework/core/app/module_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/util/common_load_mgr.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/dialogs/privacy_notice.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/app/session/or_empty.h"
#include "game/redeem/server/gift_wallet.h"
#include "game/redeem/server/redeem_cells_ui.h"
#include "game/redeem/server/redeem_models.h"
#include "game/redeem/server/redeem_type.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

// Works for any component that has gld_flag and text_country, which both list pages do.
template <class Page>
void ShowCountry(Page& page, const std::string& country) {
    page.gld_flag->SetUrl(CommonLoadMgr::Instance().GetFlag(country));
    page.text_country->SetText(country);
}

template <class Record>
std::string WalletTitle(const std::optional<std::vector<Record>>& records) {
    // A non-empty result means that the optional holds a list, so front() may be read. The title
    // is the first record in the list's own order.
    return OrEmpty(records).empty() ? "GIFT WALLET" : DescribeRecord(records->front());
}

class GiftCardGCtrl final : public GCtrl<C503_redeem::com_giftRedeem> {
public:
    using GCtrl::GCtrl;

    void SetTopInfo() {
        ui->text_diamond->SetText(CommonGlobal::Instance().DiamondsString());
        // Uses the country of the last gift list request, not the player's own: after a fallback
        // the cards belong to another country, and the flag has to match them.
        ShowCountry(*ui, Model().GiftCountry);
    }

    // A new gift list can come with a new country, so the top line is refreshed together with the
    // cards.
    void ShowCards() {
        SetTopInfo();
        SetGiftCardListInfo();
    }

    void SetGiftCardListInfo() { ui->list_giftRedeem->SetItemCount(static_cast<int>(Model().GiftCardList().size())); }

private:
    static const GiftCardModel& Model() { return ModuleMgr::Model<GiftCardModel>(); }

    void InitUI() override {
        // The renderer is set before ShowCards sets the item count, so that the list has it when
        // it comes to draw cells.
        ui->list_giftRedeem->SetItemRenderer({this, &GiftCardGCtrl::GiftCardItemRenderList});
        ShowCards();
    }

    void GiftCardItemRenderList(int index, Widget& cell) {
        // A cell may be drawn again for another index. Its controller is looked up by widget and
        // given the new card, so the cell keeps one controller while its data changes.
        NewCardItem(cell).SetData(Model().GiftCardList().at(index));
    }

    // The cell's controller, made when the cell is first drawn.
    CashCardGCtrl& NewCardItem(Widget& cell) { return mGiftCardItems.Get(&cell); }

    GCtrlTable<CashCardGCtrl> mGiftCardItems;
};

using GiftCardGCtrlRealize = GiftCardGCtrl;  // the item binds its own component

// The rows come from the Redeem table and not from the server, so their number is set once in
// InitUI and later updates touch just the top line.
class PayPalCardGCtrl final : public GCtrl<C503_redeem::com_payPalRedeem> {
public:
    using GCtrl::GCtrl;

    void SetTopInfo() {
        const CommonGlobal& player = CommonGlobal::Instance();
        ui->text_symol->SetText(player.Symol());
        ui->text_cash->SetText(player.CashString());
        ShowCountry(*ui, player.Country());
    }

private:
    static const std::vector<RedeemVO>& Rows() { return ModuleMgr::Model<PayPalCardModel>().payPalList; }

    void InitUI() override {
        ui->list_payPalRedeem->SetItemRenderer({this, &PayPalCardGCtrl::RaypalItemRenderList});
        SetTopInfo();
        ui->list_payPalRedeem->SetItemCount(static_cast<int>(Rows().size()));
    }

    void RaypalItemRenderList(int index, Widget& cell) { NewRaypalItem(cell).SetData(Rows().at(index)); }

    // The cell's controller, made when the cell is first drawn.
    CashRayPalGCtrl& NewRaypalItem(Widget& cell) { return mRaypalItems.Get(&cell); }

    GCtrlTable<CashRayPalGCtrl> mRaypalItems;
};

using PayPalCardGCtrlRealize = PayPalCardGCtrl;  // the item binds its own component

class CashGCtrl final : public GCtrl<C503_redeem::com_cashRedeem> {
public:
    using GCtrl::GCtrl;

    // Shows the diamonds to be spent beside the cash they yield. Both depend on the player's
    // state, so RedeemUI calls this on each Info_Updated.
    void SetRedeemInfo() {
        const CommonGlobal& player = CommonGlobal::Instance();
        ui->text_diamond->SetText(player.DiamondsString());
        ui->text_symol->SetText(player.Symol());
        ui->text_cash->SetText(player.CashString());
        ui->text_diamondConsume->SetText(ToText(player.RedeemCashConsumeDiamonds()));
        ui->text_obtainCashSymol->SetText(player.Symol());
        ui->text_obtainCash->SetText(FormatNumber(player.RedeemCashNumber(), "f2"));
    }

private:
    void InitUI() override {
        ui->btn_redeem->OnClick({this, &CashGCtrl::OnRedeemEvent});
        SetRedeemInfo();
    }

    void OnRedeemEvent() {
        CommonGlobal& player = CommonGlobal::Instance();
        // Only the whole part of the rate counts: at 100.5, a player with 100 diamonds may go on
        // and one with 99 gets the tip. This is an early refusal, and the server has the last
        // word.
        if (player.Diamonds() < std::trunc(player.CreaditExchangeRate())) return player.ShowTips("NOT ENOUGH DIAMONDS");
        ctrlDispatcher->Dispatch(CtrlMsg::RedeemCash);
    }
};

using CashGCtrlRealize = CashGCtrl;  // the item binds its own component

}  // namespace

class RedeemUI final : public ScreenView<C503_redeem::com_redeem, RedeemUICtrl> {
public:
    RedeemUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        ui->btn_diamondToggle->SetVisible(false);
        ui->btn_cashToggle->SetVisible(false);
        ui->btn_redeemToggle->SetVisible(false);
        ui->btn_giftWallet->OnClick({this, &RedeemUI::GiftWalletEvent});
        ui->btn_close->OnClick({this, &RedeemUI::CtrlCloseUI});
    }

    void AddListener() override {
        Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &RedeemUI::UpdataInfo});
        Listen(ctrlDispatcher, CtrlMsg::FreshGiftCard, {this, &RedeemUI::UpdataGiftCards});
    }

    // Needs the controller made in OnOpen, as do the calls in UpdataInfo.
    void UpdataGiftCards() { gift->ShowCards(); }

    void OnOpen(const Payload& args) override {
        gift = Create<GiftCardGCtrl>(ui->com_giftRedeem);
        payPal = Create<PayPalCardGCtrl>(ui->com_payPalRedeem);
        cash = Create<CashGCtrl>(ui->com_cashRedeem);
        // Without a RedeemType in the payload the selected page stays as it is.
        if (const auto* page = args.As<RedeemType>()) ui->cont_showStatus->SetSelectedIndex(static_cast<int>(*page));
        SetGiftWalletTitle(RedeemType::gift);
    }

    void UpdataInfo() {
        gift->SetTopInfo();
        payPal->SetTopInfo();
        cash->SetRedeemInfo();
        // The title depends on the page in view, so the selected index is read back at this
        // moment.
        SetGiftWalletTitle(static_cast<RedeemType>(ui->cont_showStatus->SelectedIndex()));
    }

    // The two record lists have a title each; on another page the button keeps the title it had.
    void SetGiftWalletTitle(RedeemType page) {
        const S2C_info_data& info = CommonGlobal::Instance().InfoData();
        if (page == RedeemType::gift) ui->btn_giftWallet->SetTitle(WalletTitle(info.gifts));
        if (page == RedeemType::paypal) ui->btn_giftWallet->SetTitle(WalletTitle(info.redeem_cashes));
    }

    void GiftWalletEvent() {
        // The page index travels as a plain int, which the wallet reads as a GiftsType: 0 lists
        // gift cards and 1 cash-outs. The order of the pages must therefore agree with that enum.
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenGiftWalletUI, ui->cont_showStatus->SelectedIndex());
    }

    std::unique_ptr<GiftCardGCtrl> gift;
    std::unique_ptr<PayPalCardGCtrl> payPal;
    std::unique_ptr<CashGCtrl> cash;
};

using RedeemUIRealize = RedeemUI;  // the view binds its own package

RedeemUICtrl::RedeemUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenRedeemUI, UICtrlMsg::C_CloseRedeemUI) {}

void RedeemUICtrl::Init() {
    if (CommonUIConfig::RedeemUI_) ScreenCtrl::Init();
}

void RedeemUICtrl::OpenUI(const Payload& args) {
    if (!CommonGlobal::Instance().GiftSwitch()) return CommonGlobal::Instance().ShowTips("Function not open");
    // The answer may come after this call has returned, so args is captured by value and passed on
    // then.
    const auto answer = [this, args](bool agreed) { OnAgreePolicyFinish(agreed, args); };
    uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::PrivacyPolicyUI_Open, PrivacyAnswer{this, answer});
}

void RedeemUICtrl::OnAgreePolicyFinish(bool agreed, const Payload& args) {
    // Calls the base directly, because this class's own OpenUI would ask the privacy question
    // again. A refusal leaves the screen closed.
    if (agreed) ScreenCtrl::OpenUI(args);
}

}  // namespace tarvexo
