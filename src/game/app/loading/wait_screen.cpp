/*
 * Puts up a masked view with its spinner hidden, shows the spinner after 0.5 seconds and asks the
 * controller to close 5 seconds after that. The second timer is started by the first, so an
 * unanswered wait ends about 5.5 seconds after opening. Both the application messages and the
 * controller's own UI messages open and close it.
 */
#include "game/app/loading/wait_screen.h"

#include "framework/core/event/app_msg.h"
#include "framework/core/timer/timer_util.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "ui/CS603_gameWindows.h"

namespace tarvexo {
namespace {

constexpr float kSpinnerDelay = 0.5f;
constexpr float kSpinnerSeconds = 5;

}  // namespace

class GameLoadingUI final : public ScreenView<CS603_gameWindows::com_gameLoading> {
public:
    GameLoadingUI() : ScreenView({.layerType = UILayerType::System, .isNeedUIMask = true}) {}

private:
    // Both timers end with the view.
    void OnOpen(const Payload& /*args*/) override {
        // Hidden first, so a wait that ends within half a second shows no spinner.
        ui->img_loading->SetVisible(false);
        TimerUtil::GamePlaySimpleTimer().AddTimer(kSpinnerDelay, {this, &GameLoadingUI::ShowSpinner});
    }

    void ShowSpinner() {
        ui->img_loading->SetVisible(true);
        ui->tra_loading->Play();
        TimerUtil::GamePlaySimpleTimer().AddTimer(kSpinnerSeconds, {this, &GameLoadingUI::CtrlCloseUI});
    }
};

GameLoadingUICtrl::GameLoadingUICtrl() : ScreenCtrl(UICtrlMsg::GameLoadingUI_Open, UICtrlMsg::GameLoadingUI_Close) {}

void GameLoadingUICtrl::Init() {
    if (CommonUIConfig::GameLoadingUI) ScreenCtrl::Init();
}

void GameLoadingUICtrl::AddListener() {
    Listen(AppDispatcher::Instance(), AppMsg::UI_DisplayWaitTimeUI, {this, &GameLoadingUICtrl::OpenUI});
    Listen(AppDispatcher::Instance(), AppMsg::UI_HideWaitUI, {this, &GameLoadingUICtrl::CloseUI});
}

}  // namespace tarvexo
