// The two modal popups that announce a reward; their payload is a CommonCongratulateData. Neither pays anything or
// closes itself: the button runs the request's callback, once, and the rest is up to that. A request that arrives
// while a popup of its kind shows is dropped.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class CommonCongratulationRedeemUI;
class CommonCongratulationUI;

// For diamonds, props and levels. The game-over screen's buttons wait for a level-up's callback, so that request is
// never lost: it waits for its turn, and ignores the close message of any other reward until it has been pressed.
class CommonCongratulationUICtrl final : public ScreenCtrl<CommonCongratulationUI> {
public:
    CommonCongratulationUICtrl();
    void Init() override;
    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;

private:
    void OpenWaitingLevelUp();

    Payload waitingLevelUp_;
};

// For cash-card and gift-card value.
class CommonCongratulationRedeemUICtrl final : public ScreenCtrl<CommonCongratulationRedeemUI> {
public:
    CommonCongratulationRedeemUICtrl();
    void Init() override;
    void OpenUI(const Payload& args = {}) override;
};

}  // namespace tarvexo
