/*
 * Each fetch asks for a single info field and returns at once; the answer comes later through the
 * S2C_info listener and leaves as a screen message.
 */
#include "game/redeem/pages/balance_ctrl.h"

#include "framework/net/ws_net_dispatcher.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/protocol/info_messages.h"

namespace tarvexo {

void BalanceCtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_info::kName, {this, &BalanceCtrl::On_S2C_info});
}

void BalanceCtrl::FetchGiftsListBalance() {
    C2S_info({.fields = {InfoFields::field_gifts}}).Send();
}

void BalanceCtrl::FetchCreditListBalance() {
    C2S_info({.fields = {InfoFields::field_credits}}).Send();
}

void BalanceCtrl::On_S2C_info(const S2C_info& message) {
    if (message.HasError()) return;
    UICtrlDispatcher& screens = UICtrlDispatcher::Instance();
    const S2C_info_data& info = message.data;
    // The two parts are tested separately, so one reply can send both messages, and an empty list
    // sends none.
    if (info.gifts && !info.gifts->empty()) screens.Dispatch(UICtrlMsg::UpdateUI_GiftBalance, *info.gifts);
    if (info.credits && !info.credits->empty()) screens.Dispatch(UICtrlMsg::UpdateUI_CreditBalance, *info.credits);
}

}  // namespace tarvexo
