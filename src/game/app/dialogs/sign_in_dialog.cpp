/*
 * Shows a dialog with a Facebook and a Google button, each of which hands the sign-in to the
 * current channel. A click does not close the dialog: the controller waits for
 * CtrlMsg::BindLoginTokenFinish and closes then, while the close button leaves without waiting.
 */
#include "game/app/dialogs/sign_in_dialog.h"

#include "framework/platform/channel/channel.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "ui/CS603_gameWindows.h"

namespace tarvexo {

class LoginUI final : public ScreenView<CS603_gameWindows::com_login> {
public:
    LoginUI() : ScreenView({.layerType = UILayerType::Top, .isNeedUIMask = true}) {}

private:
    void OnBind() override {
        ui->btn_close->OnClick({this, &LoginUI::CtrlCloseUI});
        ui->btn_facebookLogin->OnClick([] { Channel::Current().facebookLogin(); });
        ui->btn_googleLogin->OnClick([] { Channel::Current().googleLogin(); });
    }
};

using LoginUIRealize = LoginUI;  // the view binds its own package

LoginUICtrl::LoginUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenLoginUI, UICtrlMsg::C_CloseLoginUI) {}

void LoginUICtrl::Init() {
    // The base Init runs only when the config enables this dialog.
    if (CommonUIConfig::LoginUI) ScreenCtrl::Init();
}

void LoginUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::BindLoginTokenFinish, {this, &LoginUICtrl::CloseUI});
}

}  // namespace tarvexo
