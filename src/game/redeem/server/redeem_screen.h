// The redeem screen, behind the privacy consent. It opens on one of three pages (a RedeemType): gift cards for
// diamonds, cash-outs of the cash balance, or the exchange of diamonds for cash.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class RedeemUI;

class RedeemUICtrl final : public ScreenCtrl<RedeemUI> {
public:
    RedeemUICtrl();
    void Init() override;
    void OpenUI(const Payload& args = {}) override;

private:
    // The screen opens only once the player has agreed to the privacy policy.
    void OnAgreePolicyFinish(bool agreed, const Payload& args);
};

}  // namespace tarvexo
