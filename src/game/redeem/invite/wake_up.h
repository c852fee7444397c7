// Friend wake-up: the player's invited friends and the commission that they have earned the player. After a video the
// server wakes those who sleep and pays what is pending; this side only shows it.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class BaseS2CJsonProto;
class WakeUpRuleUI;
class WakeUpUI;

class WakeUpUICtrl final : public ScreenCtrl<WakeUpUI> {
public:
    WakeUpUICtrl();
    void Init() override;

    void RequsetC2S_Info();
    void OnFreeVideo();
    void OnInvitedWakeUp();
    void OnNeedHelp();

private:
    void AddServerListener() override;
    void PlayVedio(bool watched);
    void OnS2C_invite_wakeUp_collect(const BaseS2CJsonProto& reply);
    void FlyRewardIn();
    void OnRewardShown();
};

class WakeUpRuleUICtrl final : public ScreenCtrl<WakeUpRuleUI> {
public:
    WakeUpRuleUICtrl();
    void Init() override;
};

}  // namespace tarvexo
