/*
 * Sends the code that the player types to the server and shows the reward once the reply is in. A
 * click runs from the view to OnInvitedGoEvent, which puts up the loading window; OnS2C_invited
 * takes it down and either marks the input as wrong or starts the fly-in, whose end closes the
 * popup. Closing also tells the start-up sequence to move on.
 */
#include "game/redeem/invite/referral_code.h"

#include <cmath>

#include "framework/net/ws_net_dispatcher.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/protocol/social_messages.h"
#include "game/app/session/common_global.h"
#include "game/app/session/invited_wake_up_global.h"
#include "runtime/io/text_format.h"
#include "ui/C501_invite.h"

namespace tarvexo {

class ReferralCodeUI final : public ScreenView<C501_invite::com_referralCodePop, ReferralCodeUICtrl> {
public:
    ReferralCodeUI() : ScreenView(UIInfo::Dialog()) {}

    void SetErrStatus(const char* page) { ui->cont_ErrTextShow->SetSelectedPage(page); }
    std::string GetInputCodeText() const { return ui->textp_InputCode->Text(); }

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        // The lambda reads the input field at the moment of the click, not when the button is
        // wired.
        ui->btn_inviteGo->OnClick({this, [this] { Ctrl().OnInvitedGoEvent(GetInputCodeText()); }});
        ui->btn_close->OnClick({this, &ReferralCodeUI::CtrlCloseUI});
        ui->text_invateRewards->SetText("+ " + ToText(InvitedWakeUpGlobal::Instance().BeInviteReward()));
    }
};

using ReferralCodeUIRealize = ReferralCodeUI;  // the view binds its own package

ReferralCodeUICtrl::ReferralCodeUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenReferralCodeUI, UICtrlMsg::C_CloseReferralCodeUI) {}

void ReferralCodeUICtrl::Init() {
    // When the popup is switched off its start-up step still has to be answered, so the message
    // that would open it is hooked straight to ContinueStartUp. Without this the sequence would
    // stop here.
    if (CommonUIConfig::InviteUI) return ScreenCtrl::Init();
    Listen(ctrlDispatcher, CtrlMsg::OpenReferralCode, {this, &ReferralCodeUICtrl::ContinueStartUp});
}

void ReferralCodeUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::OpenReferralCode, {this, &BaseUICtrl::OpenUI});
}

void ReferralCodeUICtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_invited::kName, {this, &ReferralCodeUICtrl::OnS2C_invited});
}

// The popup is closed before the next step is announced, so that a following popup does not start
// on top of it.
void ReferralCodeUICtrl::CloseUI(const Payload& args) {
    ScreenCtrl::CloseUI(args);
    ContinueStartUp();
}

void ReferralCodeUICtrl::ContinueStartUp() {
    ctrlDispatcher->Dispatch(CtrlMsg::NextGameStartProcess);
}

void ReferralCodeUICtrl::OnInvitedGoEvent(const std::string& code) {
    if (code.empty()) {
        // The loading window goes up only if the request left, because only a reply takes it down
        // again. The statistic below counts every click, including one with an empty code.
        ShowError();
    } else if (C2S_invited({.code = code}).Send()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Open);
    }
    ChannelMgr::Instance().SendStatisticEvent("invite_ui_invite_link_input_btn_click");
}

// The new balance has arrived before the reply, so the fly-in counts up to it.
void ReferralCodeUICtrl::OnS2C_invited(const BaseS2CJsonProto& reply) {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
    if (reply.HasError()) return ShowError();
    CommonGlobal& player = CommonGlobal::Instance();
    // Both figures lose their fraction, so the count runs between whole numbers: a balance of
    // 1250.7 with a reward of 50 counts from 1200 to 1250.
    const double balance = std::trunc(player.Diamonds());
    const double reward = std::trunc(InvitedWakeUpGlobal::Instance().BeInviteReward());
    player.ShowRewardAni(RewardType::diamond, balance - reward, balance, {this, &ReferralCodeUICtrl::OnRewardShown});
    ChannelMgr::Instance().SendStatisticEvent("invite_ui_invite_link_input_success");
}

void ReferralCodeUICtrl::OnRewardShown() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::CongratulationUI_Close);
    CloseUI();
}

void ReferralCodeUICtrl::ShowError() {
    // A reply can come after the player has closed the popup, and then there is no view to mark.
    if (IsOpen()) Ui()->SetErrStatus("haveErr");
}

}  // namespace tarvexo
