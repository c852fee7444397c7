// Owns the connection to the game server and the login on it: it connects, logs in, fetches the table bundle when the
// server names a new one, and reconnects by itself. The first login of a run ends in CtrlMsg::Login_Succeed, every
// later one in CtrlMsg::Login_ReloginSucceed; a later one that lands on another account than the session's starts the
// session again instead, so that the next is that account's first login.
#pragma once

#include <optional>
#include <string>

#include "framework/core/app/base_ctrl.h"
#include "framework/net/ws_net_state.h"
#include "game/app/login/login_cache.h"
#include "game/app/protocol/records/login_records.h"

namespace tarvexo {

struct S2C_reg_login;

class LoginCtrl final : public BaseCtrl {
public:
    // The registered controller; throws when there is none.
    static LoginCtrl& Instance();

    // Whether a connection attempt started.
    bool ConnectLogin();
    bool IsReLogin() const { return isReLogin; }
    // Logs in again on the link that is up, for the record as the server holds it now: a relogin like any other. Does
    // nothing unless logged in.
    void LogInAgain();

private:
    void AddListener() override;
    void AddServerListener() override;

    void SendLoginReq();
    void OnLoginResp(const S2C_reg_login& reply);
    void WaitBeforeLogin(double mustDelay);
    void OnLoginWaitEnd();
    void FailLogin(WSNetState state, const std::string& reason);
    // True when the update dialog has taken over.
    bool CheckApkUpdate(const S2C_reg_login_data& reply);
    void LoginProcess(const S2C_reg_login_data& reply);
    void LoginSucceed();
    bool IsAnotherAccount(const S2C_reg_login_data& reply) const;
    void StartAgainOnAnotherAccount();

    void SetConfig(const std::string& url);
    void SendDownConfig();
    void OnDownUpdateConfig(bool isStored);
    void DownloadForNextStart();

    void ResetReconnect();
    void RestartReconnect();
    void OnAppResume();
    void AutoReConnectLogin();
    void TryReconnect();

    int loginTimes = 0;
    bool isReLogin = false;
    bool isDelayLogin = false;
    // The session is being started again for another account; this controller logs in no more.
    bool isStartingAgain = false;
    // What the request's hash stood for, in case the reply leaves the configuration out.
    std::optional<LoginCache::OperationConfig> operationConfig;

    std::string configCurrUrl;
    int sendConfigUrlTimes = 0;  // in the whole run

    bool isAutoReConnecting = false;
    int autoReConnectTimes = 0;
    int autoReConnectDelayTime = 1;
};

}  // namespace tarvexo
