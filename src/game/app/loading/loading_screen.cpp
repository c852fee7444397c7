/*
 * Drives the loading bar, its status text and its failure page from application messages. Progress
 * arrives as a percentage and reaches the view only while the screen is open. Alongside this, the
 * controller runs a five-second watch: a config request starts it, a login or relogin success
 * stops it, and if it runs out the reconnect dialog is asked to open.
 */
#include "game/app/loading/loading_screen.h"

#include "framework/core/app/game_mgr.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/timer/timer_util.h"
#include "framework/platform/channel/channel.h"
#include "framework/ui/screen/screen_view.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "ui/CS608_loading.h"

namespace tarvexo {
namespace {

// The bar glides to each new value while a star rolls along it.
struct LoadingTrasitionConst {
    static constexpr float loadingTraTime = 0.3f;  // seconds
    static constexpr float RotateAngle = 1080;     // degrees over the whole bar
    static constexpr float targetX = 400;          // how far the star rolls over the whole bar
};

constexpr float kSlowDownloadSeconds = 5;
constexpr const char* kConfigErrorText = "Update configuration error";

}  // namespace

class LoadingUI final : public ScreenView<CS608_loading::com_loading> {
public:
    LoadingUI() : ScreenView({.layerType = UILayerType::Loading}) {}

    // Takes a percentage from 0 to 100. At 25, done is 0.25, and the star heads for 270 degrees
    // and x 100 within 0.3 seconds.
    void SetLoading(int percent) {
        CS608_loading::pb_bar& bar = *ui->pb_loading;
        // At 0 the waiting animation is left alone, as there is no progress to show yet.
        if (percent > 0) bar.tra_wait->Stop();
        bar.TweenValue(percent, LoadingTrasitionConst::loadingTraTime);
        const float done = static_cast<float>(percent) / 100;
        // A new value may come before the last 0.3 seconds are over; the old tweens would then go
        // on pulling the same star towards an outdated target.
        Tween::KillAllOf(*bar.img_rotateAni);
        bar.img_rotateAni->TweenRotate(done * LoadingTrasitionConst::RotateAngle, LoadingTrasitionConst::loadingTraTime)
            .SetEase(Ease::Linear);
        bar.img_rotateAni->TweenMoveX(done * LoadingTrasitionConst::targetX, LoadingTrasitionConst::loadingTraTime)
            .SetEase(Ease::Linear);
    }

    void SetStatus(const std::string& text) { ui->text_severStatus->SetText(text); }

    void ShowFailure(const std::string& title, const std::string& detail) {
        ui->cont_state->SetSelectedPage("failed");
        ui->text_failure->SetText(title);
        ui->text_detail->SetText(detail);
    }

private:
    void OnOpenBefore(const Payload& /*args*/) override {
        ui->btn_quit->OnClick([] { GameMgr::Instance().QuitGame(); });
    }

    void OnOpen(const Payload& /*args*/) override {
        SetStatus(Channel::CurrType == ChannelType::LocalDebug ? "TestServer" : "");
    }
};

using LoadingUIRealize = LoadingUI;  // the view binds its own package

LoadingUICtrl::LoadingUICtrl() : ScreenCtrl(UICtrlMsg::Ctrl_LoadingOpen, UICtrlMsg::Ctrl_LoadingClose) {}

void LoadingUICtrl::Init() {
    if (CommonUIConfig::LoadingUI) ScreenCtrl::Init();
}

void LoadingUICtrl::AddListener() {
    AppDispatcher& app = AppDispatcher::Instance();
    Listen(app, AppMsg::UI_DisplayLoadingUI, {this, &LoadingUICtrl::OpenUI});
    Listen(app, AppMsg::UI_HideLoadingUI, {this, &LoadingUICtrl::CloseUI});
    Listen(app, AppMsg::UI_SetLoadingUIProgress, {this, &LoadingUICtrl::SetProgress});
    Listen(app, AppMsg::System_ConfigInitFailed, {this, &LoadingUICtrl::OnConfigInitFailed});
    Listen(app, AppMsg::Http_RequestConfiging, {this, &LoadingUICtrl::StartDownloadWatch});
    Listen(ctrlDispatcher, CtrlMsg::Login_Succeed, {this, &LoadingUICtrl::StopDownloadWatch});
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, {this, &LoadingUICtrl::StopDownloadWatch});
}

void LoadingUICtrl::SetProgress(const Payload& percent) {
    // A percentage that arrives while the screen is closed is dropped, not kept for the next
    // opening.
    if (IsOpen()) Ui()->SetLoading(percent.Get<int>());
}

// Nothing else can move the start on, so the screen says what failed and lets the player leave.
void LoadingUICtrl::OnConfigInitFailed(const Payload& message) {
    if (!IsOpen()) OpenUI();
    // The state is asked again after OpenUI, so Ui() is not touched unless the screen really
    // opened. A payload without a string gives an empty detail text.
    if (IsOpen()) Ui()->ShowFailure(kConfigErrorText, message.GetOr<std::string>({}));
}

void LoadingUICtrl::StartDownloadWatch() {
    TimerUtil::GlobalSimpleTimer().AddTimer(kSlowDownloadSeconds, {this, &LoadingUICtrl::OnDownloadSlow});
}

void LoadingUICtrl::StopDownloadWatch() {
    // Removal names the timer by the same object and method that AddTimer was given, so the two
    // delegates must stay identical.
    TimerUtil::GlobalSimpleTimer().RemoveTimer({this, &LoadingUICtrl::OnDownloadSlow});
}

void LoadingUICtrl::OnDownloadSlow() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenReconnectUI);
}

}  // namespace tarvexo
