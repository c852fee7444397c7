// The two modal popups that announce a reward; their payload is a CommonCongratulateData. Neither pays anything or
// closes itself: the button runs the request's callback, once, and the rest is up to that. A request that arrives
// while a popup of its kind shows is dropped.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class CommonCongratulationRedeemUI;
class CommonCongratulationUI;

// For diamonds, props and levels.
class CommonCongratulationUICtrl final : public ScreenCtrl<CommonCongratulationUI> {
public:
    CommonCongratulationUICtrl();
    void Init() override;
    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;

private:
    // The game-over screen waits for the level-up's callback, so that one request is kept instead of dropped.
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
