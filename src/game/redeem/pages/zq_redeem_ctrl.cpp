/*
 * Requests leave through the Fetch methods and DoRedeem, and three listeners turn the replies into
 * messages. No state is kept between the two, so a reply is not matched to its request.
 */
#include "game/redeem/pages/zq_redeem_ctrl.h"

#include <vector>

#include "framework/net/ws_net_dispatcher.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/protocol/redeem_messages.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "runtime/io/text.h"

namespace tarvexo {

void ZqRedeemCtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_gift_country::kName, {this, &ZqRedeemCtrl::OnS2C_gift_country});
    Listen(wsNetDispatcher, S2C_gift_list::kName, {this, &ZqRedeemCtrl::OnS2C_gift_list});
    Listen(wsNetDispatcher, S2C_redeem::kName, {this, &ZqRedeemCtrl::OnS2C_redeem});
}

void ZqRedeemCtrl::FetchCountryList() {
    C2S_gift_country().Send();
}

void ZqRedeemCtrl::FetchGiftList(const std::string& countryCode) {
    C2S_gift_list({.country = countryCode}).Send();
}

bool ZqRedeemCtrl::RedeemBeforeCheck(const Gifts& gift) const {
    const ZqGlobalCtrl* global = ZqGlobalCtrl::TryInstance();
    // The balance may equal the price: with 500 diamonds a gift for 500 passes and one for 501
    // does not.
    return !global || !global->basic() || global->credit() >= gift.credit;
}

bool ZqRedeemCtrl::DoRedeem(const Gifts& gift, const std::string& email, const std::string& mobile) {
    C2S_redeem request;
    request.data.id = gift.id;
    request.data.redeem_email = email;
    // A blank mobile is left unset in the request.
    if (!Trim(mobile).empty()) request.data.mobile = mobile;
    return request.Send();
}

void ZqRedeemCtrl::OnS2C_gift_country(const S2C_gift_country& message) {
    // The redeem page takes the first code of the list without a test, so an empty list must not
    // be sent on.
    if (message.data.countries.empty()) return;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_RedeemCountryList, message.data.countries);
}

void ZqRedeemCtrl::OnS2C_gift_list(const S2C_gift_list& message) {
    std::vector<Gifts> gifts;
    for (const DiamondTypeCardData& group : message.data.gift_list) {
        // Flattens the groups and copies each group's provider into its gifts, since the rows show
        // it: groups of 2 and 3 gifts give one list of 5.
        for (const Gifts& gift : group.gifts) gifts.emplace_back(gift).provider = group.provider;
    }
    if (!gifts.empty()) UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_RedeemGiftList, gifts);
}

void ZqRedeemCtrl::OnS2C_redeem(const S2C_redeem& message) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_RedeemResult, !message.HasError());
}

}  // namespace tarvexo
