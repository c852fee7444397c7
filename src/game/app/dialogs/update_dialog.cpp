/*
 * Shows the new version's number and log, and passes the update to the channel when the player
 * accepts. Both update messages end in Show, which stores the data first and then opens or redraws
 * the view, so the view reads everything from the controller and holds no copy. Whether a cancel
 * action came with the data decides which button page appears.
 */
#include "game/app/dialogs/update_dialog.h"

#include "framework/platform/channel/channel.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_const.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "ui/CS603_gameWindows.h"

namespace tarvexo {

class UpdataUI final : public ScreenView<CS603_gameWindows::com_gameUpdate, UpdataUICtrl> {
public:
    UpdataUI() : ScreenView({.layerType = UILayerType::System, .isNeedUIMask = true}) {}

    void Refresh() {
        using Buttons = CS603_gameWindows::com_buttomStatus;
        const UpdateUIData& data = Ctrl().Data();
        ui->text_version->SetText(data.update.ver);
        ui->text_log->SetText(data.update.log);
        ui->com_buttomStatus->cont_showStatus->SetSelectedIndex(data.cancelFunc ? Buttons::Showstatus_optional
                                                                                : Buttons::Showstatus_forced);
    }

private:
    void OnBind() override {
        ui->com_buttomStatus->btn_update->OnClick({&Ctrl(), &UpdataUICtrl::OnGameUpdata});
        ui->com_buttomStatus->btn_cancel->OnClick({this, &UpdataUI::CtrlCloseUI});
        // Show has stored the data before it opens the view, so the first fill can happen while
        // binding.
        Refresh();
    }
};

UpdataUICtrl::UpdataUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenUpdataUI, UICtrlMsg::C_CloseUpdateUI) {}

void UpdataUICtrl::Init() {
    if (CommonUIConfig::UpdataUI) ScreenCtrl::Init();
}

void UpdataUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::UpdateUI_ShowNeed, {this, &UpdataUICtrl::ShowNeed});
    Listen(uiCtrlDispatcher, UICtrlMsg::UpdateUI_ShowMust, {this, &UpdataUICtrl::ShowMust});
}

// A relogin behind the open dialog may turn an optional update into a forced one.
void UpdataUICtrl::Show(const UpdateUIData& data) {
    CommonConst::SetUpdataStatus(true);
    uIData = data;
    IsOpen() ? Ui()->Refresh() : OpenUI();
}

void UpdataUICtrl::CloseUI(const Payload& args) {
    // The stored action is not cleared on closing, so without this check a second close request
    // would run it again.
    if (!IsOpen()) return;
    uIData.cancelFunc();
    ScreenCtrl::CloseUI(args);
    CommonConst::SetUpdataStatus(false);
}

void UpdataUICtrl::OnGameUpdata() {
    // The whole update record goes out as JSON; nothing here closes the dialog.
    Channel::Current().updateApp(ToJsonText(uIData.update));
}

}  // namespace tarvexo
