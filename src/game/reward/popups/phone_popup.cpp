#include "game/reward/popups/phone_popup.h"

#include <memory>

#include "framework/core/app/module_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/popups/reward_popup_view.h"
#include "game/screens/top_bar/top_bar.h"
#include "game/screens/top_bar/top_bar_page.h"

namespace tarvexo {

class IphoneUI final : public RewardPopupView<G018_PPCard::com_iphone, IphoneUICtrl> {
public:
    IphoneUI() : RewardPopupView({.isClosetWorldRaycast = true}, kSound) {}

private:
    void OnBind() override {
        ui->btn_collect->OnClick({&Ctrl(), &IphoneUICtrl::FetchReward});
        ui->text_pp->SetText(Format("+{0:0.00}", Ctrl().Offer().amount));
    }
};

IphoneUICtrl::IphoneUICtrl() : RewardPopupCtrl(UICtrlMsg::IphoneUI_Open, UICtrlMsg::IphoneUI_Close) {}

void IphoneUICtrl::OpenUI(const Payload& args) {
    if (!CommonGlobal::Instance().GiftSwitch() || IsOpen()) return;
    const float fragments = args.GetOr(0.0f);
    if (fragments == 0) return LogUtil::LogError("IphoneValue = 0");
    Present({.amount = fragments, .source = args});
    RewardPopup::Greet();
}

void IphoneUICtrl::ShowVideo(Delegate<void(bool)> onEnded) {
    ChannelMgr::Instance().ShowVideoAd(std::move(onEnded), "NewCurrency");
}

void IphoneUICtrl::OnVideoEnded(bool isWatched) {
    if (isWatched) GpCardCtrl::Instance().VideoTime();
}

// The fragments are kept, in a reserved write, before the fly-in shows them; its end lets them leave, and a run that
// ends before it pays them at the next start. The top bar keeps its count until the fly-in counts it up.
bool IphoneUICtrl::Pay(const OfferPtr& offer) {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    BasicInfoUICtrl& topBar = ModuleMgr::UICtrl<BasicInfoUICtrl>();
    const float before = prefs.IphoneValue();
    auto reserved = std::make_shared<ReservedChanges>();
    {
        const PreferencesMgr::Claim claim(*reserved);
        topBar.HoldPhoneCount();
        prefs.SetIphoneValue(before + offer->amount);
    }
    const auto onLanded = [this, offer, reserved] {
        PreferencesMgr::Instance().Release(*reserved);
        // A popup that closed earlier cannot turn the top bar back.
        IsShowing(offer) ? CloseUI() : ctrlDispatcher->Dispatch(UICtrlMsg::ChangeBasicInfo, TopBarPage::kMoney);
    };
    ctrlDispatcher->Dispatch(UICtrlMsg::ChangeBasicInfo, TopBarPage::kPhone);
    CommonGlobal::Instance().ShowRewardAni(RewardType::iphone, before, prefs.IphoneValue(), {this, onLanded});
    topBar.EndPhoneCountHold();
    return true;
}

void IphoneUICtrl::CloseUI(const Payload& /*args*/) {
    if (!IsOpen()) return;
    ctrlDispatcher->Dispatch(UICtrlMsg::ChangeBasicInfo, TopBarPage::kMoney);
    RewardPopup::CloseSlotShow();
    RewardPopupCtrl::CloseUI();
}

}  // namespace tarvexo
