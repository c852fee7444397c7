/*
 * Draws a gift card or a cash-out amount and, on a tap, sends the cell's own data with
 * C_OpenCashLoginUI. The confirmation tells the two offers apart by the type of that payload, so
 * mData must stay a GiftCardData in one cell and a RedeemVO in the other.
 */
#include "game/redeem/server/redeem_cells_ui.h"

#include <string_view>

#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/redeem/server/redeem_models.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

using PriceButton = C503_redeem::btn_card;

// Provider names are matched exactly, including case and spaces. Each must also be the name of a
// page of the card's cont_showStatus, since OnFreshView selects that page by name and the button's
// colour by index.
constexpr std::pair<std::string_view, int> kProviderColours[] = {
    {"Amazon", PriceButton::Showstatus_orange},      {"Xbox Live", PriceButton::Showstatus_orange},
    {"PayPal", PriceButton::Showstatus_blue},        {"Google play", PriceButton::Showstatus_blue},
    {"iTunes", PriceButton::Showstatus_blue},        {"Playstation Network", PriceButton::Showstatus_green},
    {"Steam Wallet", PriceButton::Showstatus_green},
};

}  // namespace

void CashCardGCtrl::AddListener() {
    ui->btn_card->OnClick({this, [this] { uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenCashLoginUI, mData); }});
}

void CashCardGCtrl::OnFreshView() {
    const auto* card = mData.As<GiftCardData>();
    if (!card) return;
    ui->text_provider->SetText(card->provider);
    ui->text_symbol->SetText(card->currency);
    ui->text_cashNumber->SetText(ToText(card->amount));
    ui->btn_card->text_diamondNumber->SetText(ToText(card->credit));
    for (const auto& [provider, colour] : kProviderColours) {
        if (provider != card->provider) continue;
        ui->cont_showStatus->SetSelectedPage(card->provider);
        ui->btn_card->cont_showStatus->SetSelectedIndex(colour);
    }
}

void CashRayPalGCtrl::AddListener() {
    ui->OnClick({this, [this] { uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenCashLoginUI, mData); }});
}

void CashRayPalGCtrl::OnFreshView() {
    const auto* row = mData.As<RedeemVO>();
    if (!row) return;
    // The confirmation's cash check starts from the same LocalAmount. A rate of 1.5 and a row
    // amount of 10 give 15, shown with two decimals after the currency symbol.
    const std::string amount =
        CommonGlobal::Instance().Symol() + FormatNumber(PayPalCardModel::LocalAmount(*row), "f2");
    ui->text_Paypal->SetText(Format("reach [color=#FFFF00]{0}[/color] to cash out to paypal", amount));
}

}  // namespace tarvexo
