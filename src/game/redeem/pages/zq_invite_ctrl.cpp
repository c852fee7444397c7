/*
 * Serves the invitation page from two sources: the reward amounts and the player's code come from
 * data already held by ZqGlobalCtrl, while the friend count and the outcome of entering a code
 * come from server replies. Both leave through UICtrlDispatcher.
 */
#include "game/redeem/pages/zq_invite_ctrl.h"

#include "framework/net/ws_net_dispatcher.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/protocol/info_messages.h"
#include "game/app/protocol/social_messages.h"
#include "game/reward/core/zq_global_ctrl.h"

namespace tarvexo {

void ZqInviteCtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_info::kName, {this, &ZqInviteCtrl::On_S2C_info});
    Listen(wsNetDispatcher, S2C_invited::kName, {this, &ZqInviteCtrl::On_S2C_invited});
}

bool ZqInviteCtrl::isInvited() const {
    const Personal* personal = ZqGlobalCtrl::Instance().personal();
    return !personal || personal->invited == 1;
}

void ZqInviteCtrl::fetchInviteInfo() {
    C2S_info({.fields = {InfoFields::field_invite}}).Send();
    const ZqGlobalCtrl& global = ZqGlobalCtrl::Instance();
    const Conf* conf = global.Conf();
    // Without a config or its invite part, a default ConfigInvite supplies the rewards, so the
    // page still gets its message.
    const ConfigInvite rewards = conf && conf->invite ? *conf->invite : ConfigInvite{};
    // The order follows InviteConfigData: credit goes to the code's owner, invited_credit to the
    // friend.
    setInviteConfigData({global.inviteCode(), "", rewards.credit, rewards.invited_credit});
}

void ZqInviteCtrl::doBeInvite(const std::string& inviteCode) {
    C2S_invited({.code = inviteCode}).Send();
}

void ZqInviteCtrl::setInviteConfigData(const InviteConfigData& config) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_InviteConfig, config);
}

void ZqInviteCtrl::setInviteInfoData(const InviteInfoData& info) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_InviteInfo, info);
}

void ZqInviteCtrl::On_S2C_info(const S2C_info& message) {
    // Info replies to other requests arrive here too; those without an invite part are ignored.
    if (message.HasError() || !message.data.invite) return;
    setInviteInfoData({message.data.invite->count, message.data.invite->credit});
}

void ZqInviteCtrl::On_S2C_invited(const S2C_invited& message) {
    // Both must hold: a reply without an error whose invited is not 1 still counts as refused.
    const bool accepted = !message.HasError() && message.data.invited == 1;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::UpdateUI_BeInviteStatus, accepted);
}

}  // namespace tarvexo
