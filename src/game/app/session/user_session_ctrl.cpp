/*
 * Reports states and event counts by one of two routes. With `IsUseSdk` on, each call goes
 * straight to the SDK; with it off, calls gather in two tables that loop timers send to the
 * server. A table is cleared only after a successful send, so a failed one is retried with
 * whatever has been added since. Tables left at the end are written to the device and taken up at
 * the next game start.
 */
#include "game/app/session/user_session_ctrl.h"

#include "framework/core/app/module_mgr.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/timer/timer_util.h"
#include "framework/core/util/prefs_util.h"
#include "framework/net/app_global.h"
#include "framework/platform/analytics/core_sdk.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/protocol/session_messages.h"

namespace tarvexo {
namespace {

constexpr float kStatusTime = 2;
constexpr float kEventsTime = 2;
constexpr const char* kStatusKey = "UserSessionCtrl_status";
constexpr const char* kEventsKey = "UserSessionCtrl_events";

template <class Table>
void TakeFromDevice(const char* key, Table& table) {
    if (!PrefsUtil::HasKey(key)) return;
    try {
        table = PrefsUtil::ReadObject<Table>(key).value_or(Table());
    } catch (const JsonError& error) {
        // Spoilt statistics must not keep the game from starting.
        LogUtil::LogWarningFormat("[UserSessionCtrl]{0}: {1}", key, error.what());
    }
    // Deleted even when the text could not be parsed, so that neither a spoilt table nor one
    // already loaded comes back at the next start.
    PrefsUtil::DeleteKey(key);
}

}  // namespace

UserSessionCtrl& UserSessionCtrl::Instance() {
    return ModuleMgr::Ctrl<UserSessionCtrl>();
}

void UserSessionCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &UserSessionCtrl::OnGameStart});
}

void UserSessionCtrl::StatisticState(const std::string& name, int value) {
    LogUtil::LogFormat("[UserSessionCtrl] msg:{0},value:{1}", name, value);
    if (IsUseSdk) {
        CoreSDK::Current().logUserStatus(name, std::to_string(value));
    } else {
        // A later value replaces an unsent one, while events add up: three calls between two sends
        // go out as one entry of 3.
        statusDict[name] = std::to_string(value);
    }
}

void UserSessionCtrl::StatisticEvent(const std::string& name) {
    LogUtil::LogFormat("[UserSessionCtrl] msg:{0}", name);
    if (IsUseSdk) {
        CoreSDK::Current().logUserEvent(name, 1);
    } else {
        ++eventsDict[name];
    }
}

void UserSessionCtrl::OnGameStart() {
    TimerUtil::GamePlayTimer().AddLoopTimer(kStatusTime, {this, &UserSessionCtrl::OnStatusTimer});
    TimerUtil::GamePlayTimer().AddLoopTimer(kEventsTime, {this, &UserSessionCtrl::OnEventsTimer});
    // Needed before SendEvents, which reads the launch time from it.
    loginModel = LoginModel::Instance();
    TakeFromDevice(kStatusKey, statusDict);
    TakeFromDevice(kEventsKey, eventsDict);
    // These first sends do not ask `IsUseSdk`, so what an earlier run left behind goes out on
    // either route.
    SendStatus();
    SendEvents();
}

void UserSessionCtrl::OnEndGame() {
    // An empty table counts as sent, so nothing is written for it. The two tables are kept
    // independently of each other.
    if (!SendStatus()) PrefsUtil::WriteObject(kStatusKey, statusDict);
    if (!SendEvents()) PrefsUtil::WriteObject(kEventsKey, eventsDict);
}

void UserSessionCtrl::OnStatusTimer() {
    // Asked at each tick, so the route may change during a run.
    if (!IsUseSdk) SendStatus();
}

void UserSessionCtrl::OnEventsTimer() {
    if (!IsUseSdk) SendEvents();
}

bool UserSessionCtrl::SendStatus() {
    if (statusDict.empty()) return true;
    C2S_user_status request;
    for (const auto& [name, value] : statusDict) request.data.status.push_back({name, value});
    // Before login nothing is sent and the table stays as it is.
    if (!AppGlobal::IsLoginSucceed || !request.Send()) return false;
    statusDict.clear();
    return true;
}

bool UserSessionCtrl::SendEvents() {
    if (eventsDict.empty()) return true;
    C2S_user_event request;
    request.data.session_time = loginModel ? loginModel->launchAppTime : 0;
    for (const auto& [name, times] : eventsDict) request.data.events.push_back({name, times});
    if (!AppGlobal::IsLoginSucceed || !request.Send()) return false;
    eventsDict.clear();
    return true;
}

}  // namespace tarvexo
