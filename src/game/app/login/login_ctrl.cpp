/*
 * Takes the device from a dead link to a logged-in session and keeps it there. A connection
 * attempt calls back to send the login request; the reply is refused, made to wait, held behind an
 * update dialog, or stored and followed by the table bundle. A login that works ends in
 * LoginSucceed, which raises the shared success flag and tells the rest of the game. A lost link,
 * a returning network and a resumed app all restart one timed retry cycle. Flags for a
 * server-ordered wait, a pending retry and a session starting again make the competing paths stand
 * back.
 */
#include "game/app/login/login_ctrl.h"

#include <algorithm>
#include <cmath>

#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/app/module_mgr.h"
#include "framework/core/app/n_application.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/event/app_msg.h"
#include "framework/core/event/main_thread_dispatcher.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/core/util/screen_const.h"
#include "framework/net/app_global.h"
#include "framework/net/http/http_mgr.h"
#include "framework/net/net_const.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/platform/analytics/core_sdk.h"
#include "framework/platform/analytics/quelt_sdk.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "framework/platform/channel/channel_msg.h"
#include "game/app/login/app_helper.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences.h"
#include "game/app/protocol/login_messages.h"
#include "game/app/session/info_model.h"
#include "game/app/session/or_empty.h"
#include "game/app/tables/common_tables.h"

namespace tarvexo {
namespace {

// The cap also bounds the doubling in AutoReConnectLogin, so the product there never exceeds 120.
constexpr int kLongestReconnectDelay = 60;
constexpr double kLongestLoginWait = 1e9;  // only keeps the seconds within an int

// Compared with a count that is not reset between logins: once two tries are used up, a later
// login that needs a bundle gets a single try.
constexpr int kMaxDownloadTries = 2;
constexpr int kDownloadTimeout = 5;
constexpr float kLateDownloadDelay = 10;
// No login waits for this download, so the longer timeout holds nobody up.
constexpr int kLateDownloadTimeout = 10;
constexpr const char* kDownloadRequestEvent = "game_settings_url_request";
constexpr const char* kDownloadSuccessEvent = "game_settings_url_success";
constexpr const char* kDownloadFailEvent = "game_settings_url_fail";

// Designated initializers have to follow the order in which Info declares its fields, so moving a
// field there means moving it here.
Info DescribeDevice(BaseChannel& host) {
    return {.pg = host.pg(),
            .ver = host.ver(),
            .ver_code = host.ver_code(),
            .sdk_int = host.sdk_int(),
            .lang = host.lang(),
            .dev_fac = host.dev_fac(),
            .dev_model = host.dev_model(),
            .network = host.network(),
            .resolution = ScreenConst::GetCurrResolutionInfo(),
            .channel = host.channel(),
            .root = host.isRoot() ? 1 : 0,
            .imsi = host.imsi(),
            .tz = DateTimeMgr::GetCurrTimeZone(),
            .os_ver = host.os_ver()};
}

// Leaves `relogin` and `conf_hash` unset; SendLoginReq fills them in, because they depend on the
// controller's state.
C2S_reg_login_data InitLoginReq() {
    BaseChannel& host = Channel::Current();
    C2S_reg_login_data request;
    request.server_tag = AppHelper::GetServerTag();
    request.info = DescribeDevice(host);
    // Copied from `info` instead of asked again, so the two places in the request agree.
    request.ver_code = request.info.ver_code;
    request.pg = request.info.pg;
    request.d = host.debug();
    request.game_settings = true;
    if (host.isProxy()) request.network_config.push_back("Proxy");
    if (host.isVPN()) request.network_config.push_back("VPN");
    // Stays empty on a device that has not stored a user id yet.
    request.crypt_info.uid = LoginCache::GetLocalUid();
    request.crypt_info.umid = host.umid();
    request.crypt_info.aid = host.aid();
    request.crypt_info.idfa = host.idfa();
    // The host hands over JSON text. Text that does not parse leaves `ids` as it was, and the
    // login goes ahead without it.
    if (const auto ids = Json::TryParse(host.ids())) FromJson(*ids, request.crypt_info.ids);
    return request;
}

// Runs at each processed login, relogins included. In a debug host the language "en" is passed on
// as "debug_en".
void StartCrashReporter(const std::string& uid) {
    BaseChannel& host = Channel::Current();
    QueltSDK::SetInfo((host.debug() ? "debug_" : "") + host.lang(), host.ver(), uid);
    QueltSDK::Init();
}

// Expects `conf` to be settled already, from the reply or from the cache. A section that is null
// is not passed on, so the host is never handed the text "null".
void TellHost(const S2C_reg_login_data& login) {
    BaseChannel& host = Channel::Current();
    host.sendUID(login.uid);
    host.onProfileSignIn(login.invite_code);
    const Conf& conf = OrEmpty(login.conf);
    if (!conf.ads.IsNull()) host.setAdConfig(conf.ads.Dump());
    if (const Json& limit = OrEmpty(conf.client).ad_limit; !limit.IsNull()) host.setAdLimitConfig(limit.Dump());
    ChannelMgr::Instance().SendAdwords();
}

}  // namespace

LoginCtrl& LoginCtrl::Instance() {
    return ModuleMgr::Ctrl<LoginCtrl>();
}

void LoginCtrl::AddListener() {
    // Without a network AutoReConnectLogin arms no timer, so the network's return has to start the
    // cycle.
    ListenPriority(ChannelDispatcher::Instance(), ChannelRawMsg::NetworkStatusChanged_True,
                   {this, &LoginCtrl::RestartReconnect});
    // Whichever way the link is lost, the retries begin again at the shortest delay.
    for (const MsgId lost : {AppMsg::WebSocketServer_ConnectFailed, AppMsg::WebSocketServer_Disconnect,
                             AppMsg::WebSocketServer_Exception}) {
        ListenPriority(AppDispatcher::Instance(), lost, {this, &LoginCtrl::RestartReconnect});
    }
    // A paused app arms no timer either; this listener makes up for it.
    ListenPriority(MainThreadDispatcher::Instance(), MainThreadMsg::App_Pause_False, {this, &LoginCtrl::OnAppResume});
}

void LoginCtrl::AddServerListener() {
    ListenPriority(wsNetDispatcher, S2C_reg_login::kName, {this, &LoginCtrl::OnLoginResp});
}

// ---- Logging in

bool LoginCtrl::ConnectLogin() {
    if (isStartingAgain) return false;
    LogUtil::Log("[LoginCtrl]ConnectLogin");
    // Keeps LogInAgain from sending a second request until LoginSucceed raises the flag again.
    AppGlobal::IsLoginSucceed = false;
    WSNetMgr& net = WSNetMgr::Instance();
    // The request is not sent from here: SendLoginReq is the callback of the attempt.
    const bool started = net.Connect({this, &LoginCtrl::SendLoginReq});
    // A refusal because a link is already up must not be reported as a missing network, hence the
    // last condition.
    if (!started && !NetConst::IsNetAvailable && !net.IsConnected()) {
        AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_ConnectNoNetwork);
    }
    return started;
}

void LoginCtrl::SendLoginReq() {
    AppCommonVOStatic::ShowBanner = 0;
    // The link is up, so the next loss starts again with a delay of one second.
    ResetReconnect();
    // Must come before the cached configuration is read below. Otherwise the request could carry
    // the hash of a configuration that a newer application has to drop.
    LoginCache::CheckApkInstall(Channel::Current().ver_code());
    WSNetMgr::Instance().SetState(WSNetState::Logining);

    C2S_reg_login request(InitLoginReq());
    // Counts successful logins, not attempts: a retry after a failed first login still goes out as
    // a first one.
    request.data.relogin = isReLogin = loginTimes > 0;
    // Kept until the reply arrives, since LoginProcess falls back on the configuration whose hash
    // was sent.
    operationConfig = LoginCache::CheckLocalOperationConfig();
    if (operationConfig) request.data.conf_hash = operationConfig->hash;
    WSNetMgr::Instance().ImmediateSend(request);
}

void LoginCtrl::LogInAgain() {
    // Each condition names a moment when a request would clash: a login still under way, an
    // ordered wait, a session starting again, or no link to send on.
    if (!AppGlobal::IsLoginSucceed || isDelayLogin || isStartingAgain || !WSNetMgr::Instance().IsConnected()) return;
    SendLoginReq();
}

// The checks run from the most to the least final, and the models take nothing from the reply
// until LoginProcess. A reply that is turned down on the way therefore leaves the last login's
// data in place.
void LoginCtrl::OnLoginResp(const S2C_reg_login& reply) {
    if (reply.err == LoginError::kMustDelay) return WaitBeforeLogin(reply.data.must_delay);

    // The update record, not the error text, says whether the update is forced.
    const bool updateNotice = reply.err == LoginError::kMustUpdate && reply.data.update;
    // An update error without an update record is an ordinary failure. With a record that is not
    // forced, the reply goes on like a successful one.
    if (reply.HasError() && !updateNotice) return FailLogin(WSNetState::SendLoginError, reply.err);
    if (OrEmpty(reply.data.update).must) {
        WSNetMgr::Instance().SetState(WSNetState::MustUpdate);
        return AppHelper::ShowMustUpdateUI(*reply.data.update);
    }

    if (reply.data.uid.empty()) return FailLogin(WSNetState::SendLoginError, "the reply names no user");
    // Has to precede the reading of the preferences, or the running session would take over those
    // of the other account.
    if (IsAnotherAccount(reply.data)) return StartAgainOnAnotherAccount();
    try {
        Preferences::Read(reply.data.preferences);
    } catch (const std::exception& error) {
        return FailLogin(WSNetState::PreferencesParseError, error.what());
    }
    // When the dialog takes over, LoginProcess runs later, from its callback.
    if (!CheckApkUpdate(reply.data)) LoginProcess(reply.data);
}

void LoginCtrl::WaitBeforeLogin(double mustDelay) {
    LogUtil::LogFormat("[LoginCtrl]Login Must Delay: {0}", mustDelay);
    // Makes AutoReConnectLogin, TryReconnect and LogInAgain stand back until OnLoginWaitEnd.
    isDelayLogin = true;
    WSNetMgr::Instance().SetState(WSNetState::LoginFailed_MustDelay);
    // Rounds up so that the login never comes too early: 2.1 gives 3, -5 gives 0, and 5e12 is cut
    // to 1000000000, which the cast can hold.
    const int seconds = static_cast<int>(std::ceil(std::clamp(mustDelay, 0.0, kLongestLoginWait)));
    ctrlDispatcher->Dispatch(CtrlMsg::Login_ReloginWaitDelay, seconds);
    TimerUtil::GamePlaySimpleTimer().AddTimer(static_cast<float>(seconds), {this, &LoginCtrl::OnLoginWaitEnd});
}

void LoginCtrl::OnLoginWaitEnd() {
    // Cleared before connecting: if the attempt fails, AutoReConnectLogin must be free to arm a
    // retry.
    isDelayLogin = false;
    ConnectLogin();
    ctrlDispatcher->Dispatch(CtrlMsg::Login_ReloginWaitDelayEnd);
}

// Schedules no retry of its own; it hands over to the reconnect dialog, after closing the loading
// screen.
void LoginCtrl::FailLogin(WSNetState state, const std::string& reason) {
    LogUtil::LogErrorFormat("[LoginCtrl]Login Failed: {0}", reason);
    WSNetMgr::Instance().SetState(state);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::GameLoadingUI_Close);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenReconnectUI);
}

bool LoginCtrl::CheckApkUpdate(const S2C_reg_login_data& reply) {
    // A relogin skips the dialog, so a game in progress is not interrupted by an optional update.
    if (!reply.update || isReLogin) return false;
    WSNetMgr::Instance().SetState(WSNetState::NeedUpdate);
    // The reply is captured by value, because the caller's reference may be gone when the player
    // answers.
    AppHelper::ShowNeedUpdateUI(*reply.update, {this, [this, reply] { LoginProcess(reply); }});
    return true;
}

void LoginCtrl::LoginProcess(const S2C_reg_login_data& reply) {
    LoginModel& model = LoginModel::Instance();
    // `login` refers to the copy inside the model, so the configuration filled in below is also
    // what readers of `loginData` see.
    S2C_reg_login_data& login = model.loginData.emplace(reply);
    // Both must be 1: a second login on the first day has a count of 2 and no longer marks a new
    // user.
    model.isNewUser = login.login_days == 1 && login.login_cnt == 1;
    InfoModel::Instance().infoData.basic = login.basic;
    InfoModel::Instance().infoData.personal = login.personal;
    App::UserInfo = UserInfo{login.uid};
    LoginCache::SetLocalUid(login.uid);
    StartCrashReporter(login.uid);

    // A reply without a configuration falls back on the cached one. If there is none either,
    // `conf` stays empty and its readers must cope with that.
    if (login.conf) {
        LoginCache::SetOperationConfig(*login.conf, login.conf_hash);
    } else if (operationConfig) {
        login.conf = operationConfig->conf;
    }
    TellHost(login);
    SetConfig(login.game_settings_url);
}

void LoginCtrl::LoginSucceed() {
    // A download of an earlier login may end while the session starts again.
    if (isStartingAgain) return;
    LogUtil::Log("[LoginCtrl]LoginSucceed");
    WSNetMgr::Instance().SetState(WSNetState::LoginSuccess);
    AppGlobal::IsLoginSucceed = true;
    // Raised before the messages go out, since the branch below and the next request's `relogin`
    // depend on it.
    ++loginTimes;
    // LoginProcess has set the user by now; without one, value() would throw.
    CoreSDK::Current().onLoginSuccess(App::UserInfo.value().userId, WSNetMgr::Instance().GetCurrUrl());
    // By the count, not by the request: a slow download lets two first logins overlap, and loading must run once.
    if (loginTimes == 1) {
        ctrlDispatcher->Dispatch(CtrlMsg::Login_Succeed);
    } else {
        ctrlDispatcher->Dispatch(CtrlMsg::Login_ReloginSucceed, loginTimes);
    }
    // The link can go while the update dialog or a download holds the login up, and nobody reports that twice.
    if (!WSNetMgr::Instance().IsConnected()) {
        WSNetMgr::Instance().SetState(WSNetState::Closed);
        // Also lowers IsLoginSucceed again, because AutoReConnectLogin finds the link down.
        RestartReconnect();
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenReconnectUI);
    }
}

// The record, the screens and the changes of a session are its account's, and a relogin may land on another: on a
// server whose database was replaced, the device's id opens a fresh account. That session's memory must reach neither
// account, so it starts again as a first login of the new one, as a restart does. The first account's changes and
// record keys are in the outbox already, and wait there for its own next login.
bool LoginCtrl::IsAnotherAccount(const S2C_reg_login_data& reply) const {
    // Before the first success there is no session to protect, so any account will do.
    return loginTimes > 0 && App::UserInfo && App::UserInfo->userId != reply.uid;
}

void LoginCtrl::StartAgainOnAnotherAccount() {
    LogUtil::LogWarning("[LoginCtrl]Logged in to another account: the session starts again");
    // Set before the restart, so that a timer or a download that ends meanwhile can neither
    // connect nor complete a login.
    isStartingAgain = true;
    // Nothing may leave on this link, which the server has logged in to the other account.
    AppGlobal::IsLoginSucceed = false;
    App::Restart();
}

// ---- The table bundle

void LoginCtrl::SetConfig(const std::string& url) {
    configCurrUrl = url;
    const std::optional<std::string> version = LoginCache::BundleVersion(url);
    if (!version) LogUtil::LogWarningFormat("[LoginCtrl]Unusable game_settings_url: {0}", url);
    // An unusable address counts as the built-in version, so the login goes on without a download.
    AppConst::ConfigServerVersion = version.value_or(AppConst::ConfigInternalVersion);
    if (AppConst::ConfigServerVersion == AppConst::ConfigInternalVersion || LoginCache::HasBundle(url)) {
        LoginSucceed();
    } else {
        SendDownConfig();
    }
}

void LoginCtrl::SendDownConfig() {
    WSNetMgr::Instance().SetState(WSNetState::RequestConfiging);
    AppDispatcher::Instance().Dispatch(AppMsg::Http_RequestConfiging);
    ++sendConfigUrlTimes;
    // The address is copied because a later login may change `configCurrUrl` while the download
    // runs, and the bytes must be stored under the address they came from.
    const auto done = [this, url = configCurrUrl](bool isError, const HttpResponse& response) {
        OnDownUpdateConfig(!isError && LoginCache::WriteServerConfigToLocal(url, response.body));
    };
    HttpMgr::Instance().Send(configCurrUrl, {this, done}, kDownloadTimeout);

    ChannelMgr& statistics = ChannelMgr::Instance();
    statistics.SendStatisticEventWithParam(kDownloadRequestEvent, std::to_string(sendConfigUrlTimes));
    // Both outcomes are timed from here; OnDownUpdateConfig ends the one that happened and deletes
    // the other.
    statistics.StartStatisticTimeEvent(kDownloadSuccessEvent);
    statistics.StartStatisticTimeEvent(kDownloadFailEvent);
    LogUtil::Log("[LoginCtrl]SendDownConfig: " + configCurrUrl);
}

void LoginCtrl::OnDownUpdateConfig(bool isStored) {
    ChannelMgr::Instance().DeleteStatisticTimeEvent(isStored ? kDownloadFailEvent : kDownloadSuccessEvent);
    ChannelMgr::Instance().EndStatisticTimeEvent(isStored ? kDownloadSuccessEvent : kDownloadFailEvent);
    if (isStored) {
        LogUtil::Log("[LoginCtrl]Update Config Succeed");
        return LoginSucceed();
    }
    // In the first login that downloads, a failure at count 1 tries again and a failure at count 2
    // goes on below.
    if (sendConfigUrlTimes < kMaxDownloadTries) return SendDownConfig();

    // The game starts on the tables that it has.
    if (NetConst::IsNetAvailable) {
        LoginSucceed();
        TimerUtil::GlobalSimpleTimer().AddTimer(kLateDownloadDelay, {this, &LoginCtrl::DownloadForNextStart});
    }
    LogUtil::Log("[LoginCtrl]Update Config Failed");
}

void LoginCtrl::DownloadForNextStart() {
    // Only stores the bundle. It must not call LoginSucceed, which has already run for this login
    // and would count another.
    const auto done = [url = configCurrUrl](bool isError, const HttpResponse& response) {
        if (isError || !LoginCache::WriteServerConfigToLocal(url, response.body)) return;
        LogUtil::Log("[LoginCtrl]Save Update Config Succeed");
    };
    HttpMgr::Instance().Send(configCurrUrl, {this, done}, kLateDownloadTimeout);
}

// ---- Reconnecting

void LoginCtrl::ResetReconnect() {
    // A timer that is already armed is not cancelled; when it fires, TryReconnect checks the link
    // for itself.
    isAutoReConnecting = false;
    autoReConnectTimes = 0;
    autoReConnectDelayTime = 1;
}

void LoginCtrl::RestartReconnect() {
    // Without the reset, a retry still pending would make AutoReConnectLogin return at once and
    // keep its long delay.
    ResetReconnect();
    AutoReConnectLogin();
}

void LoginCtrl::OnAppResume() {
    if (!WSNetMgr::Instance().IsConnected() && NetConst::IsNetAvailable) RestartReconnect();
}

void LoginCtrl::AutoReConnectLogin() {
    const bool isPaused = App::CurrApplication().IsAppPause;
    const bool isConnected = WSNetMgr::Instance().IsConnected();
    const bool hasNetwork = NetConst::IsNetAvailable;
    LogUtil::LogFormat(
        "[LoginCtrl]AutoReConnectLogin IsAppPause:{0} IsConnected:{1} IsNetAvailable:{2} isDelayLogin:{3} "
        "isAutoReConnecting:{4}",
        isPaused, isConnected, hasNetwork, isDelayLogin, isAutoReConnecting);
    // A live connection keeps its login: nothing would ever log in again on it.
    if (isConnected) return;
    AppGlobal::IsLoginSucceed = false;
    // Each case has its own way back: resuming the app, the network's return, the end of the wait,
    // or the timer already armed.
    if (isPaused || !hasNetwork || isDelayLogin || isAutoReConnecting) return;

    isAutoReConnecting = true;
    // The first try waits 1 second and the following ones 2, 4, 8, 16, 32 and then 60, since 64 is
    // over the cap.
    if (++autoReConnectTimes > 1) autoReConnectDelayTime = std::min(2 * autoReConnectDelayTime, kLongestReconnectDelay);
    TimerUtil::GlobalSimpleTimer().AddTimer(static_cast<float>(autoReConnectDelayTime),
                                            {this, &LoginCtrl::TryReconnect});
}

// A try that starts an attempt ends the cycle; the attempt's outcome takes over.
void LoginCtrl::TryReconnect() {
    const WSNetMgr& net = WSNetMgr::Instance();
    if (net.IsConnected() || isDelayLogin) return;
    // A missing network ends the cycle too, as the network listener starts a new one.
    if (ConnectLogin() || net.IsConnected() || !NetConst::IsNetAvailable) return;
    // Must fall first, or AutoReConnectLogin would arm nothing. The count stays, so the delay goes
    // on doubling.
    isAutoReConnecting = false;
    AutoReConnectLogin();
}

}  // namespace tarvexo
