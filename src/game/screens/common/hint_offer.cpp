/*
 * Opens the popup on its message and ties the hint to the video: the free button only starts the
 * video, and the callback for a watched one requests the hint and closes the popup.
 */
#include "game/screens/common/hint_offer.h"

#include "framework/platform/channel/channel_mgr.h"
#include "game/activities/bonus_video.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/reward/popups/board_dialog_view.h"
#include "ui/G104_battle.h"

namespace tarvexo {

class InputTipsUI final : public BoardDialog<G104_battle::com_tip, InputTipsUICtrl> {
    void OnOpenBefore(const Payload&) override {
        ui->btn_free->OnClick({&Ctrl(), &InputTipsUICtrl::OnFreeTips});
        ui->btn_close->OnClick({this, &InputTipsUI::CtrlCloseUI});
    }
};

InputTipsUICtrl::InputTipsUICtrl() : ScreenCtrl(UICtrlMsg_Logic::InputTipsUI_Open) {}

void InputTipsUICtrl::OnFreeTips() {
    ChannelMgr::Instance().SendStatisticEvent("tips_ui_ad_click");
    ShowBonusVideo("INGAME_TIPS", {this, &InputTipsUICtrl::OnVideoWatched});
}

void InputTipsUICtrl::OnVideoWatched() {
    // The event in OnFreeTips counts presses and this one counts watched videos, so the two differ
    // by the videos that were not finished.
    ChannelMgr::Instance().SendStatisticEvent("tips_ui_ad_click_suc");
    GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::ShowBlockMoveHint);
    GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::BlockMoveHintCalculateFinish, false);
    CloseUI();
}

}  // namespace tarvexo
