// The popup in which a player enters a friend's invitation code, once. It is a step of the start-up popups, which go
// on whenever it is closed. The server pays both players.
#pragma once

#include <string>

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class BaseS2CJsonProto;
class ReferralCodeUI;

class ReferralCodeUICtrl final : public ScreenCtrl<ReferralCodeUI> {
public:
    ReferralCodeUICtrl();
    void Init() override;
    void CloseUI(const Payload& args = {}) override;

    void OnInvitedGoEvent(const std::string& code);

private:
    void AddListener() override;
    void AddServerListener() override;
    void OnS2C_invited(const BaseS2CJsonProto& reply);
    void OnRewardShown();
    void ShowError();
    void ContinueStartUp();
};

}  // namespace tarvexo
