/*
 * Gives any layer one static entry to the running application and to the shared screens. Screen
 * requests go through Send to AppDispatcher, carrying their arguments as the payload, so nothing
 * here knows who draws them. Restart and Quit instead act on the application itself through
 * CurrApplication, so InitApplication has to come first. The web socket getters read what the game
 * has put in AppProjectInfo.
 */
#include "framework/core/app/app.h"

#include <stdexcept>
#include <utility>

#include "framework/core/app/app_project_info.h"
#include "framework/core/app/n_application.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/dispatchers.h"
#include "framework/core/timer/timer_util.h"

namespace tarvexo {
namespace {

constexpr float kHideLoadingDelay = 0.5f;
constexpr int kProgressComplete = 100;

Handle<NApplication> currApplication;

void Send(MsgId id, const Payload& param = {}) {
    AppDispatcher::Instance().Dispatch(id, param);
}

void SendHideLoadingUI() {
    Send(AppMsg::UI_HideLoadingUI);
}

}  // namespace

void App::InitApplication(NApplication& application) {
    // Set before Init and Enable run, so code they reach can already call CurrApplication.
    currApplication = &application;
    application.Init();
    application.Enable();
}

NApplication& App::CurrApplication() {
    if (!currApplication) {
        throw std::logic_error("No application is running");
    }
    return *currApplication;
}

void App::Restart() {
    CurrApplication().Restart();
}

void App::Quit() {
    CurrApplication().Quit();
}

void App::DisplayLoadingUI() {
    Send(AppMsg::UI_DisplayLoadingUI);
}

void App::HideLoadingUI(bool isDelay) {
    if (isDelay) {
        // An undelayed call leaves a timer added here running, so its hide message still goes out
        // later.
        TimerUtil::GlobalSimpleTimer().AddTimer(kHideLoadingDelay, &SendHideLoadingUI);
    } else {
        SendHideLoadingUI();
    }
}

void App::SetLoadingUI(const std::string& info, int progress, bool /*isDelay*/) {
    // Two separate messages: listeners get the new text before the new progress.
    SetLoadingUIInfo(info);
    SetLoadingUIProgress(progress);
}

void App::SetLoadingUIInfo(const std::string& info) {
    Send(AppMsg::UI_SetLoadingUIInfo, info);
}

void App::SetLoadingUIProgress(int progress, bool /*isDelay*/) {
    Send(AppMsg::UI_SetLoadingUIProgress, progress);
}

void App::SetLoadingUIProgressComplete(bool /*isDelay*/) {
    // The payload is always 100, an int like the one SetLoadingUIProgress sends.
    Send(AppMsg::UI_LoadingUIProgressComplete, kProgressComplete);
}

void App::DisplayWaitTimeUI(float funcTime, Action func) {
    Send(AppMsg::UI_DisplayWaitTimeUI, WaitTimeActionClass{funcTime, std::move(func)});
}

void App::DisplayWaitUI() {
    Send(AppMsg::UI_DisplayWaitUI);
}

void App::HideWaitUI() {
    Send(AppMsg::UI_HideWaitUI);
}

void App::ShowTipsUI(const std::string& text) {
    Send(AppMsg::UI_ShowTipsUI, text);
}

void App::ShowAffirmUI(const std::string& contentInfo, const std::string& affirmInfo, const std::string& cancelInfo,
                       Action affirmFunc, Action cancelFunc) {
    Send(AppMsg::UI_ShowAffirmUI,
         AffirmRequest{contentInfo, affirmInfo, cancelInfo, std::move(affirmFunc), std::move(cancelFunc)});
}

void App::ShowPlatformTipsUI(const std::string& text) {
    Send(AppMsg::UI_ShowPlatformTipsUI, text);
}

const std::vector<std::string>& App::GetWebSocketUrls() {
    return AppProjectInfo::WebSocketUrls;
}

const std::string& App::GetWebSocketPort() {
    // Despite the method's name, this is the path that follows a base address, not a port number.
    return AppProjectInfo::WebSocketUrl;
}

const std::string& App::GetWebSocketTestPort() {
    return AppProjectInfo::WebSocketTestUrl;
}

}  // namespace tarvexo
