/*
 * Requests the player's info and copies the answer into InfoModel block by block, so a block that
 * the answer lacks keeps its stored value. One flag ties the start-up request to its answer:
 * SendInfoInitResp raises it, OnRelogin repeats the request while it is up, and OnS2C_info lowers
 * it. Values are stored before their message is dispatched, so that listeners can read them from
 * the model.
 */
#include "game/app/session/info_ctrl.h"

#include "framework/core/app/module_mgr.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/platform/channel/channel.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/protocol/info_messages.h"
#include "game/app/protocol/social_messages.h"
#include "game/app/session/info_model.h"

namespace tarvexo {

InfoCtrl& InfoCtrl::Instance() {
    return ModuleMgr::Ctrl<InfoCtrl>();
}

void InfoCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, {this, &InfoCtrl::OnRelogin});
}

void InfoCtrl::AddServerListener() {
    ListenPriority(wsNetDispatcher, S2C_info::kName, {this, &InfoCtrl::OnS2C_info});
    ListenPriority(wsNetDispatcher, S2C_invited::kName, {this, &InfoCtrl::OnS2C_invited});
}

void InfoCtrl::SendInfoInitResp() {
    isInitResp = true;
    C2S_info({.fields = {C2S_info::field_invite, C2S_info::field_invite_wakeup, C2S_info::field_basic,
                         C2S_info::field_gifts, C2S_info::field_redeem_cashes}})
        .Send();
}

// The start-up request or its answer was lost with the connection, and loading waits for it.
void InfoCtrl::OnRelogin() {
    if (isInitResp) SendInfoInitResp();
}

void InfoCtrl::SendFirebaseTokenToServer() {
    C2S_set_personal request;
    request.data.firebase_token = Channel::Current().getFirebaseToken();
    request.Send();
}

void InfoCtrl::OnS2C_info(const S2C_info& message) {
    // An error returns before the flag is touched, so a failed start-up request is still repeated
    // after a relogin.
    if (message.HasError()) return;
    const S2C_info_data& news = message.data;
    S2C_info_data& info = InfoModel::Instance().infoData;

    if (news.invite) {
        info.invite = news.invite;
        ctrlDispatcher->Dispatch(CtrlMsg::Module_InviteCountChange, news.invite->count);
    }
    if (news.invite_wakeup) info.invite_wakeup = news.invite_wakeup;
    // The text is parsed a second time only when a basic block came. The other blocks are replaced
    // whole, this one member by member.
    if (news.basic) MergeBasic(*news.basic, Json::Parse(message.GetJson())["data"]["basic"]);
    if (news.gifts) info.gifts = news.gifts;
    if (news.redeem_cashes) info.redeem_cashes = news.redeem_cashes;
    if (news.personal) info.personal = news.personal;
    if (news.rank_commision) {
        info.rank_commision = news.rank_commision;
        ctrlDispatcher->Dispatch(CtrlMsg::Module_RankCommissionChange, *news.rank_commision);
    }
    // Reading the flag also clears it: the first error-free answer after the start-up request goes
    // out as Info_Inited, later ones as Info_Updated.
    ctrlDispatcher->Dispatch(std::exchange(isInitResp, false) ? CtrlMsg::Info_Inited : CtrlMsg::Info_Updated);
}

// A member that the server leaves out decodes as its default, so `sent` says which ones count. The diamonds go to
// PreferencesMgr and the card balances to the reward layer, through their own listeners.
void InfoCtrl::MergeBasic(const Basic& basic, const Json& sent) {
    Basic& stored = InfoModel::Instance().EditBasic();
    if (basic.daily_check_in) stored.daily_check_in = basic.daily_check_in;
    if (sent.Contains("USD")) stored.USD = basic.USD;
    if (sent.Contains("IDP")) stored.IDP = basic.IDP;
    // A repeated value stays silent. StatisticCtrl acts on this message and reads the switch from
    // InfoModel, so the new value must be stored first.
    if (sent.Contains("gifts_switch") && stored.gifts_switch != basic.gifts_switch) {
        stored.gifts_switch = basic.gifts_switch;
        ctrlDispatcher->Dispatch(CtrlMsg::Module_GiftSwitchChange);
    }
}

void InfoCtrl::OnS2C_invited(const S2C_invited& message) {
    if (message.HasError()) return;
    // Changes this one member and keeps the rest of the block, which is created if no personal
    // data has come yet.
    InfoModel::Instance().EditPersonal().invited = message.data.invited;
    ctrlDispatcher->Dispatch(CtrlMsg::Info_Updated);
}

}  // namespace tarvexo
