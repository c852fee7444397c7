/*
 * Shows the player's invitation code, link and earnings, and handles the buttons of that screen.
 * The view keeps no copy of what it displays: it reads the shared session state when it opens and
 * again on Info_Updated, and the controller reads the code or link afresh at each click. The ways
 * to the code entry popup and the wake-up screen go through dispatcher messages, so the screens do
 * not know each other.
 */
#include "game/redeem/invite/invite_screen.h"

#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/app/session/invited_wake_up_global.h"
#include "runtime/io/text_format.h"
#include "ui/C501_invite.h"

namespace tarvexo {

class InviteUI final : public ScreenView<C501_invite::com_invite, InviteUICtrl> {
public:
    InviteUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        ui->btn_invitationCode->OnClick({&Ctrl(), &InviteUICtrl::OnCopyCode});
        ui->btn_invitationLink->OnClick({&Ctrl(), &InviteUICtrl::OnCopyLink});
        ui->btn_beinvited->OnClick({&Ctrl(), &InviteUICtrl::OnActivationInviteCode});
        ui->btn_shareInvited->OnClick({&Ctrl(), &InviteUICtrl::OnInviteShareClick});
        ui->btn_wakeUp->OnClick({&Ctrl(), &InviteUICtrl::OnWakeUpClick});
        ui->btn_close->OnClick({this, &InviteUI::CtrlCloseUI});
    }

    void AddListener() override { Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &InviteUI::SetInviteInfo}); }
    void OnOpen(const Payload& /*args*/) override { SetInviteInfo(); }

    // Redraws everything instead of working out what changed. Each setter writes its own widget or
    // property, so their order does not matter.
    void SetInviteInfo() {
        SetInviteRedeemCashText();
        SetInviteTopGiftStatus();
        SetInviteBottomGiftStatus();
        SetInviteCodeText();
        SetInviteLinkText();
        SetBeinvitedBtnStatus();
        SetBeinvitedBeInviteValue();
        SetInvitedFriendText();
        SetInvitedFriendRewardsText();
    }

    static const InvitedWakeUpGlobal& Invites() { return InvitedWakeUpGlobal::Instance(); }
    // The value serves directly as the page index of both gift controllers below, so their pages
    // have to stay in the same order as each other and as the switch's values.
    static int GiftPage() { return CommonGlobal::Instance().GiftSwitchInt(); }

    void SetInviteRedeemCashText() {
        ui->com_invitedStatus->text_diamondsNumber->SetText(Invites().InvitedObtainString());
    }
    void SetInviteTopGiftStatus() { ui->com_invitedStatus->cont_invitedStatus->SetSelectedIndex(GiftPage()); }
    void SetInviteBottomGiftStatus() { ui->cont_invitedStatus->SetSelectedIndex(GiftPage()); }
    void SetInviteCodeText() { ui->btn_invitationCode->text_invitationCode->SetText(Invites().InvitedCode()); }
    void SetInviteLinkText() { ui->btn_invitationLink->text_invitationLink->SetText(Invites().InvitedLink()); }
    // A player who has been invited cannot enter another code. The refresh on Info_Updated is what
    // greys the button out while the screen stays open.
    void SetBeinvitedBtnStatus() { ui->btn_beinvited->SetEnabled(!Invites().Invited()); }
    void SetBeinvitedBeInviteValue() {
        // A reward of 50 gives "BE  INVITED + 50"; the double space is part of the shown text.
        ui->btn_beinvited->SetTitle(Format("BE  INVITED + {0}", Invites().BeInviteReward()));
    }
    void SetInvitedFriendText() { ui->text_friendNumber->SetText(ToText(Invites().Summary())); }
    void SetInvitedFriendRewardsText() { ui->text_invatationRewards->SetText(Invites().InviteTotalObtainString()); }
};

using InviteUIRealize = InviteUI;  // the view binds its own package

InviteUICtrl::InviteUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenInviteUI, UICtrlMsg::C_CloseInviteUI) {}

// With the switch off the base set-up is skipped altogether.
void InviteUICtrl::Init() {
    if (CommonUIConfig::InviteUI) ScreenCtrl::Init();
}

void InviteUICtrl::OnCopyCode() {
    Channel::Current().copy(InvitedWakeUpGlobal::Instance().InvitedCode(), "copy code succeed!");
    ChannelMgr::Instance().SendStatisticEvent("invite_ui_invitecode_copy_btn_click");
}

void InviteUICtrl::OnCopyLink() {
    Channel::Current().copy(InvitedWakeUpGlobal::Instance().InvitedLink(), "copy link succeed!");
    ChannelMgr::Instance().SendStatisticEvent("invite_ui_invite_link_copy_btn_click");
}

void InviteUICtrl::OnInviteShareClick() {
    // The login flag is passed on inverted: `b` true gives false here, and the reverse.
    const bool isWhitelist = !CommonGlobal::Instance().LoginData().b;
    ChannelMgr::Instance().Share(InvitedWakeUpGlobal::Instance().InvitedCode(), isWhitelist);
    ChannelMgr::Instance().SendStatisticEvent("invite_ui_distribution_btn_get_click");
}

// This screen is left open under the popup, unlike in OnWakeUpClick.
void InviteUICtrl::OnActivationInviteCode() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenReferralCodeUI);
}

// Closes first, so that the wake-up screen takes this one's place instead of lying over it.
// WakeUpUICtrl::OnInvitedWakeUp does the same in the other direction, and the two never pile up by
// switching back and forth.
void InviteUICtrl::OnWakeUpClick() {
    CloseUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenWakeUpUI);
}

}  // namespace tarvexo
