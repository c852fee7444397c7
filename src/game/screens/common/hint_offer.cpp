#include "game/screens/common/hint_offer.h"

#include "framework/platform/channel/channel_mgr.h"
#include "framework/ui/camera/camera_mgr.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/reward/cashcard/prop_limit_ctrl.h"
#include "ui/G104_battle.h"

namespace tarvexo {

class InputTipsUI final : public ScreenView<G104_battle::com_tip, InputTipsUICtrl> {
public:
    InputTipsUI() : ScreenView({.layerType = UILayerType::Top}) {}

private:
    void OnOpenBefore(const Payload&) override {
        ui->btn_free->OnClick({&Ctrl(), &InputTipsUICtrl::OnFreeTips});
        ui->btn_close->OnClick({this, &InputTipsUI::CtrlCloseUI});
    }
    void OnOpen(const Payload&) override { CameraMgr::Instance().SwitchRaycaster(false); }
    void OnClose() override { CameraMgr::Instance().SwitchRaycaster(true); }
};

InputTipsUICtrl::InputTipsUICtrl() : ScreenCtrl(UICtrlMsg_Logic::InputTipsUI_Open) {}

void InputTipsUICtrl::OnFreeTips() {
    ChannelMgr::Instance().SendStatisticEvent("tips_ui_ad_click");
    ChannelMgr::Instance().ShowVideoAd({this, &InputTipsUICtrl::OnVideoEnd}, "INGAME_TIPS");
}

void InputTipsUICtrl::OnVideoEnd(bool watched) {
    if (!watched) return;
    CommonGlobal::Instance().VideoAdd();
    PropLimitCtrl::Instance().addPropUseCount();
    ChannelMgr::Instance().SendStatisticEvent("tips_ui_ad_click_suc");
    GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::ShowBlockMoveHint);
    GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::BlockMoveHintCalculateFinish, false);
    CloseUI();
}

}  // namespace tarvexo
