// The first-redeem offer's window: the way to the target and the time that is left. The offer is only found to be over
// while this window is open. Its payload is the card, "PP" or "AWS".
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class PaypalByTimerUI;

class PaypalByTimerUICtrl final : public ScreenCtrl<PaypalByTimerUI> {
public:
    PaypalByTimerUICtrl();
    void OpenUI(const Payload& args = {}) override;

private:
    void AddListener() override;
    void UpdateState();
};

}  // namespace tarvexo
