// The two windows that end a cash-out outside the card list.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class RedeemFailUI;
class RedeemSuccessUI;

// The first-redeem offer has run out. Opening it ends the offer; closing it leads to the card's usual page.
class RedeemFailUICtrl final : public ScreenCtrl<RedeemFailUI> {
public:
    RedeemFailUICtrl();
    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;

    // The cash-card redeem page, or the panel that says what it takes.
    static void OpenRedeem();
};

// A cash-out was submitted: the one that AwsCardCtrl holds as its result. Opening it marks a five-day cash-out as
// paid; closing it clears the result.
class RedeemSuccessUICtrl final : public ScreenCtrl<RedeemSuccessUI> {
public:
    RedeemSuccessUICtrl();
    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;
};

}  // namespace tarvexo
