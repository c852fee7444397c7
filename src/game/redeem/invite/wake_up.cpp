/*
 * Lists the invited friends with their commissions and collects the pending total after a video
 * ad. The view draws from the shared session state and redraws on two messages, one for the totals
 * and one for the friend list. A watched ad sends the wake-up and collect requests; the collect
 * reply opens the congratulation window, which leads to the fly-in and at last to fresh totals on
 * the screen. A second small popup holds the rules.
 */
#include "game/redeem/invite/wake_up.h"

#include "framework/core/event/red_dot.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/util/common_load_mgr.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/red_dot_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/protocol/info_messages.h"
#include "game/app/protocol/social_messages.h"
#include "game/app/session/common_global.h"
#include "game/app/session/invited_wake_up_global.h"
#include "game/app/session/or_empty.h"
#include "game/reward/cashcard/prop_limit_ctrl.h"
#include "runtime/io/text_format.h"
#include "ui/C502_wakeUp.h"

namespace tarvexo {

class WakeUpUI final : public ScreenView<C502_wakeUp::com_wakeUp, WakeUpUICtrl> {
public:
    WakeUpUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

    // Public because the controller calls it too, once the fly-in has ended. It leaves the friend
    // list alone, which OnRank_Commission redraws.
    void SetWakeUpInfo() {
        SetAllFriendsText();
        SetActivedNumberText();
        SetReceivedRewardText();
        SetPendingRewardText();
        SetBtnFreeStatus();
    }

private:
    using WakeUpItemGCtrl = C502_wakeUp::com_wakeUpItem;  // a row is drawn straight from the binder's component
    using WakeUpItemGCtrlRealize = WakeUpItemGCtrl;

    static const InvitedWakeUpGlobal& Invites() { return InvitedWakeUpGlobal::Instance(); }

    void SetAllFriendsText() { ui->text_allFriends->SetText(ToText(Invites().Summary())); }
    void SetActivedNumberText() { ui->text_activedNumber->SetText(ToText(Invites().ActivedNumber())); }
    void SetReceivedRewardText() { ui->text_receivedReward->SetText(ToText(Invites().SummaryTotal())); }
    void SetPendingRewardText() { ui->text_pendingReward->SetText(ToText(Invites().SummaryPending())); }
    void SetBtnFreeStatus() {
        // Either figure is enough: 0 activated with 30 pending enables the button, while 0 and 0
        // disables it.
        ui->btn_free->SetEnabled(Invites().ActivedNumber() > 0 || Invites().SummaryPending() > 0);
    }

    // Looked up anew on each call, so a row is drawn from the list that the session holds at that
    // moment, not from the one that was there on opening.
    static const std::vector<WakeUpCommission>& Friends() {
        return OrEmpty(CommonGlobal::Instance().InfoData().rank_commision);
    }

    void OnOpenBefore(const Payload& /*args*/) override {
        ui->btn_free->OnClick({&Ctrl(), &WakeUpUICtrl::OnFreeVideo});
        ui->btn_needHelp->OnClick({&Ctrl(), &WakeUpUICtrl::OnNeedHelp});
        ui->btn_invited->OnClick({&Ctrl(), &WakeUpUICtrl::OnInvitedWakeUp});
        ui->btn_close->OnClick({this, &WakeUpUI::CtrlCloseUI});
        // A virtual list reuses its row components for different friends, so RenderFriend has to
        // set each widget that varies; one left out would show the previous friend's value.
        ui->list_friendList->SetItemRenderer<WakeUpItemGCtrl>({this, &WakeUpUI::RenderFriend});
        ui->list_friendList->SetVirtual();
    }

    void AddListener() override {
        Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &WakeUpUI::SetWakeUpInfo});
        Listen(ctrlDispatcher, CtrlMsg::Module_RankCommissionChange, {this, &WakeUpUI::OnRank_Commission});
    }

    // Draws what the session already knows and only then asks the server, so the screen has
    // content while the answer is on its way.
    void OnOpen(const Payload& /*args*/) override {
        SetWakeUpInfo();
        OnRank_Commission();
        Ctrl().RequsetC2S_Info();
    }

    void OnRank_Commission() {
        SetFriendIsNullStatus();
        SetWakeUpSeasonInfo();
    }

    void SetFriendIsNullStatus() {
        ui->cont_friendIsNull->SetSelectedPage(Friends().empty() ? "noFriends" : "haveFriends");
    }
    // An empty list only turns the page; the hidden list keeps its count.
    void SetWakeUpSeasonInfo() {
        if (!Friends().empty()) ui->list_friendList->SetItemCount(static_cast<int>(Friends().size()));
    }

    void RenderFriend(int index, WakeUpItemGCtrl& row) {
        // The list's item count can be older than the data, above all when the friends have become
        // empty and the count was kept, so an index past the end is left undrawn.
        if (index < 0 || static_cast<std::size_t>(index) >= Friends().size()) return;
        const WakeUpCommission& record = Friends()[index];
        // Pending commission is stored per source and shown as one sum: sources with 10 and 5 give
        // 15.
        std::int64_t pending = 0;
        for (const auto& [source, amount] : record.pending_commission) pending += amount;
        row.text_playerName->SetText(record.nick);
        row.text_total->SetText(ToText(record.commission));
        row.text_pending->SetText(ToText(pending));
        CommonLoadMgr::Instance().ShowHead(*row.gld_head, record.icon);
    }
};

using WakeUpUIRealize = WakeUpUI;  // the view binds its own package

class WakeUpRuleUI final : public ScreenView<C502_wakeUp::com_rulePop> {
public:
    // Unlike the main screen, this popup also asks for the mask to close it.
    WakeUpRuleUI()
        : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true, .isNeedUIMaskCloseUIEvent = true}) {}

private:
    void OnOpenBefore(const Payload& /*args*/) override { ui->btn_close->OnClick({this, &WakeUpRuleUI::CtrlCloseUI}); }
};

using WakeUpRuleUIRealize = WakeUpRuleUI;  // the view binds its own package

WakeUpUICtrl::WakeUpUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenWakeUpUI, UICtrlMsg::C_CloseWakeUpUI) {}

void WakeUpUICtrl::Init() {
    if (CommonUIConfig::WakeUpUI) ScreenCtrl::Init();
    // The red dot is hung under the money button's dot even when the screen itself is switched
    // off.
    RedDotDispatcher& dots = RedDotDispatcher::Instance();
    dots.GetRedDot(RedDotMsg::WakeUpRedDot).SetParentRoot(dots.GetRedDot(RedDotMsg::BtnMoneyRedDot));
}

void WakeUpUICtrl::AddServerListener() {
    Listen(wsNetDispatcher, S2C_invite_wakeup_collect::kName, {this, &WakeUpUICtrl::OnS2C_invite_wakeUp_collect});
}

// Friends fall asleep without a push from the server, so the summary is asked for along with the list.
void WakeUpUICtrl::RequsetC2S_Info() {
    C2S_info({.fields = {InfoFields::field_rank_commision, InfoFields::field_invite_wakeup}}).Send();
}

// The click is counted whether or not the ad is watched to its end; PlayVedio decides what
// follows.
void WakeUpUICtrl::OnFreeVideo() {
    ChannelMgr::Instance().ShowVideoAd({this, &WakeUpUICtrl::PlayVedio}, "WAKE_UP");
    ChannelMgr::Instance().SendStatisticEvent("wakeUp_ui_wakeup_btn_click");
}

void WakeUpUICtrl::PlayVedio(bool watched) {
    // An ad that was broken off ends here: no use is counted and no request is sent.
    if (!watched) return;
    PropLimitCtrl::Instance().addPropUseCount();
    // Wake-up goes out ahead of collect. This controller listens only for the collect reply, so
    // that one alone sets off the reward display.
    C2S_invite_wakeup().Send();
    C2S_invite_wakeup_collect().Send();
}

void WakeUpUICtrl::OnS2C_invite_wakeUp_collect(const BaseS2CJsonProto& reply) {
    // The amount shown comes from the session's pending sum, not from the reply. With an error or
    // nothing pending no window opens, so the player never sees a reward of 0.
    const int pending = InvitedWakeUpGlobal::Instance().SummaryPending();
    if (reply.HasError() || pending <= 0) return;
    CommonGlobal::Instance().ShowInterstitialCongratulateView(
        CommonGlobal::kDiamondPicture, pending, CommonGlobal::kDiamondText, {this, &WakeUpUICtrl::FlyRewardIn});
    ChannelMgr::Instance().SendStatisticEvent("wakeUp_ui_wakeup_btn_click_success");
}

// Whatever is no longer pending by now is in the balance, so the count ends right either way.
void WakeUpUICtrl::FlyRewardIn() {
    CommonGlobal& player = CommonGlobal::Instance();
    // With a balance of 1000 and 40 still pending the count runs from 1000 to 1040. If the payment
    // is already booked, the balance is 1040 with 0 pending, and the count starts and ends at
    // 1040.
    const double paidUp = player.Diamonds() + InvitedWakeUpGlobal::Instance().SummaryPending();
    player.ShowRewardAni(RewardType::diamond, player.Diamonds(), paidUp, {this, &WakeUpUICtrl::OnRewardShown});
}

void WakeUpUICtrl::OnRewardShown() {
    // The player may have left the screen during the fly-in, so the totals are redrawn only while
    // it is open; the congratulation window is closed in both cases.
    if (IsOpen()) Ui()->SetWakeUpInfo();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::CongratulationUI_Close);
}

// Closes itself before opening the invitation screen, which swaps the two instead of stacking
// them.
void WakeUpUICtrl::OnInvitedWakeUp() {
    CloseUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenInviteUI);
}

void WakeUpUICtrl::OnNeedHelp() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenWakeUpRuleUI);
}

WakeUpRuleUICtrl::WakeUpRuleUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenWakeUpRuleUI, UICtrlMsg::C_CloseWakeUpRuleUI) {}

void WakeUpRuleUICtrl::Init() {
    // The rules hang on the same switch as the wake-up screen, since that screen's help button is
    // what opens them.
    if (CommonUIConfig::WakeUpUI) ScreenCtrl::Init();
}

}  // namespace tarvexo
