// The network-error dialog. It opens when the connection is lost or cannot be made, shows how reconnecting is going,
// offers retry and help once nothing has changed for a while, and closes when a login succeeds. It stays away during
// a game and while the update dialog is up.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class ReconnectUI;

class ReconnectUICtrl final : public ScreenCtrl<ReconnectUI> {
public:
    ReconnectUICtrl();
    void Init() override;
    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;

    void OnRetry();
    void OnHelp();

private:
    void AddListener() override;
    void SetReconnectFuncOpen();
    void OnConnectStart();
    void OnConnectSucceed();
    void OnConnectionLost();
    void OnNetworkLost();
    void OnEnableReconnect();
    void OnLoginWait(const Payload& seconds);
    void OnLoginWaitEnd();

    bool openStatus = true;  // false while a game suppresses the dialog
};

}  // namespace tarvexo
