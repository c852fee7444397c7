/*
 * Shows the connection state while the game is offline and offers a retry. Network, login and
 * channel messages reach the controller, whose OpenUI decides whether the dialog may appear; a
 * successful login closes it. While open, the view polls the socket state every frame and offers
 * the retry button once a state has lasted for a while. Two timers drive this: one in the
 * controller for slow connection attempts, one in the view for the retry offer.
 */
#include "game/app/dialogs/reconnect_dialog.h"

#include <algorithm>
#include <cmath>

#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/net_const.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/platform/channel/channel_msg.h"
#include "framework/ui/screen/screen_view.h"
#include "framework/ui/ui_mgr.h"
#include "game/app/constants/common_const.h"
#include "game/app/constants/common_ui_config.h"
#include "game/app/login/login_ctrl.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "runtime/engine/time.h"
#include "ui/CS603_gameWindows.h"

namespace tarvexo {
namespace {

constexpr float kSlowConnectSeconds = 8;
constexpr float kOfferRetrySeconds = 5;

// Used only in the error texts, to tell a failure during loading from one in the running game.
bool IsPastLoading() {
    return !UIMgr::Instance().IsExistUI("LoadingUI");
}

}  // namespace

class ReconnectUI final : public ScreenView<CS603_gameWindows::com_retry, ReconnectUICtrl> {
public:
    ReconnectUI() : ScreenView({.layerType = UILayerType::System, .isTickUpdate = true, .isNeedUIMask = true}) {}

    // The text is hidden through its alpha alone; Update goes on rewriting it either way.
    void ShowCountdown(float seconds) {
        time = seconds;
        ui->text_time->SetAlpha(1);
    }
    void HideCountdown() { ui->text_time->SetAlpha(0); }

    std::string GetErrStatus() const {
        return Format("Error: Network error: {0}, GameSence Shown: {1}", ui->text_status->Text(), IsPastLoading());
    }

private:
    void OnBind() override {
        ui->com_btnStatus->btn_retry->OnClick({&Ctrl(), &ReconnectUICtrl::OnRetry});
        ui->com_btnStatus->btn_help->OnClick({&Ctrl(), &ReconnectUICtrl::OnHelp});
        HideCountdown();
    }

    void Update() override {
        // Stops at 0 and rounds up for display, so 4.2 seconds left reads as 5 and 0 appears only
        // when the wait is over.
        time = std::max(time - Time::Delta(), 0.0f);
        ui->text_time->SetText(Format("Please wait {0}s...", std::ceil(time)));
        SetReconnectStatus(WSNetMgr::Instance().State());
    }

    void SetReconnectStatus(WSNetState state) {
        // Polled every frame, so an unchanged state must return here; otherwise the timer below
        // would be pushed back each frame and never fire.
        if (state == wSNetState) return;
        // These two states close the dialog without being recorded or shown.
        if (state == WSNetState::NeedUpdate || state == WSNetState::MustUpdate) return CtrlCloseUI();
        wSNetState = state;
        ui->text_status->SetText(Format("Status :{0}", StateName(state)));
        // Adding it again only moves its time, and it ends with the view.
        TimerUtil::GlobalSimpleTimer().AddTimer(kOfferRetrySeconds, {this, &ReconnectUI::DelayCallback});
    }

    // Runs once a state has lasted kOfferRetrySeconds: with changes at 0 and 3 seconds, it runs at
    // 8. It switches to the page for retrying and reports the state the dialog is stuck in.
    void DelayCallback() {
        ui->com_btnStatus->cont_status->SetSelectedIndex(CS603_gameWindows::com_btnStatus::Status_retry);
        const std::string detail = Format("{0},{1}", StateName(wSNetState), IsPastLoading());
        ChannelMgr::Instance().SendStatisticEventWithParam("network_error", detail);
    }

    WSNetState wSNetState = WSNetState::None;
    float time = 0;  // seconds left of a login wait
};

ReconnectUICtrl::ReconnectUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenReconnectUI, UICtrlMsg::C_CloseReconnectUI) {}

void ReconnectUICtrl::Init() {
    if (CommonUIConfig::ReconnectUI) ScreenCtrl::Init();
}

void ReconnectUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::OpenReconnectFunc, {this, &ReconnectUICtrl::SetReconnectFuncOpen});
    // Only blocks later openings; a dialog that is already showing stays.
    Listen(uiCtrlDispatcher, UICtrlMsg::CloseReconnectFunc, {this, [this] { openStatus = false; }});

    Listen(ctrlDispatcher, CtrlMsg::Login_Succeed, {this, &ReconnectUICtrl::CloseUI});
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, {this, &ReconnectUICtrl::CloseUI});
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginWaitDelay, {this, &ReconnectUICtrl::OnLoginWait});
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginWaitDelayEnd, {this, &ReconnectUICtrl::OnLoginWaitEnd});
    Listen(ctrlDispatcher, CtrlMsg::EnableReconect, {this, &ReconnectUICtrl::OnEnableReconnect});
    Listen(ChannelDispatcher::Instance(), ChannelRawMsg::NetworkStatusChanged_False,
           {this, &ReconnectUICtrl::OnNetworkLost});

    AppDispatcher& app = AppDispatcher::Instance();
    Listen(app, AppMsg::WebSocketServer_ConnectStart, {this, &ReconnectUICtrl::OnConnectStart});
    Listen(app, AppMsg::WebSocketServer_ConnectSucceed, {this, &ReconnectUICtrl::OnConnectSucceed});
    // All these ways of losing the connection are handled alike.
    for (const MsgId lost : {AppMsg::WebSocketServer_ConnectNoNetwork, AppMsg::WebSocketServer_ConnectFailed,
                             AppMsg::WebSocketServer_Disconnect, AppMsg::WebSocketServer_Exception,
                             AppMsg::WebSocketServer_HeatBeatOverTime}) {
        Listen(app, lost, {this, &ReconnectUICtrl::OnConnectionLost});
    }
}

void ReconnectUICtrl::OpenUI(const Payload& args) {
    LogUtil::Log("断网了2");
    // Every opening passes through here, so callers cannot assume that the dialog is up
    // afterwards. While the update screen shows, the request is dropped; OnEnableReconnect makes
    // up for it later.
    if (openStatus && !CommonConst::UpdataStatus()) ScreenCtrl::OpenUI(args);
}

void ReconnectUICtrl::CloseUI(const Payload& args) {
    // The login messages also arrive when the dialog never opened, and then the loading screen
    // must not be closed from here.
    if (!IsOpen()) return;
    ScreenCtrl::CloseUI(args);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
}

void ReconnectUICtrl::OnRetry() {
    // While the server imposes a wait, a press does nothing.
    if (WSNetMgr::Instance().State() == WSNetState::LoginFailed_MustDelay) return;
    LoginCtrl::Instance().ConnectLogin();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Open);
}

void ReconnectUICtrl::OnHelp() {
    Channel::Current().feedback(Ui()->GetErrStatus());
}

// Serves both as a message handler and as the callback of the slow-connection timer. It lifts the
// block on opening, unless the login has already succeeded or an update is due on a live
// connection.
void ReconnectUICtrl::SetReconnectFuncOpen() {
    const WSNetMgr& net = WSNetMgr::Instance();
    if (net.State() == WSNetState::LoginSuccess) return;
    if (net.State() == WSNetState::NeedUpdate && net.IsConnected()) return;
    openStatus = true;
    OpenUI();
}

// An attempt that fails sends no message, so this timer is what brings the dialog up.
void ReconnectUICtrl::OnConnectStart() {
    TimerUtil::GlobalSimpleTimer().AddTimer(kSlowConnectSeconds, {this, &ReconnectUICtrl::SetReconnectFuncOpen});
}

void ReconnectUICtrl::OnConnectSucceed() {
    // Must name the same object and method as OnConnectStart, since that is how the timer is
    // found.
    TimerUtil::GlobalSimpleTimer().RemoveTimer({this, &ReconnectUICtrl::SetReconnectFuncOpen});
}

void ReconnectUICtrl::OnConnectionLost() {
    LogUtil::Log("断网了1");
    // Removes the loading screen that OnRetry may have opened, so that the dialog is usable again.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
    OpenUI();
}

void ReconnectUICtrl::OnNetworkLost() {
    LogUtil::Log("ou 网络");
    OpenUI();
}

void ReconnectUICtrl::OnEnableReconnect() {
    // Runs when the update screen goes away, and opens only if the network and the socket are both
    // still down.
    if (!NetConst::IsNetAvailable && !WSNetMgr::Instance().IsConnected()) OpenUI();
}

void ReconnectUICtrl::OnLoginWait(const Payload& seconds) {
    OpenUI();
    // OpenUI may have refused, so the view is touched only if it is open. The payload must hold an
    // int.
    if (IsOpen()) Ui()->ShowCountdown(static_cast<float>(seconds.Get<int>()));
}

void ReconnectUICtrl::OnLoginWaitEnd() {
    // Opens the dialog if it is not up yet, so the state stays visible after the wait; only the
    // countdown goes.
    OpenUI();
    if (IsOpen()) Ui()->HideCountdown();
}

}  // namespace tarvexo
