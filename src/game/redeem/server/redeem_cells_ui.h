// A gift card and a cash-out amount as the redeem screen lists them and the confirmation repeats them. A tap asks for
// the confirmation.
#pragma once

#include "framework/ui/screen/g_ctrl.h"
#include "ui/C503_redeem.h"

namespace tarvexo {

// Shows a GiftCardData.
class CashCardGCtrl final : public GCtrl<C503_redeem::com_card> {
public:
    using GCtrl::GCtrl;

private:
    void AddListener() override;
    void OnFreshView() override;
};

// Shows a RedeemVO.
class CashRayPalGCtrl final : public GCtrl<C503_redeem::com_payPal> {
public:
    using GCtrl::GCtrl;

private:
    void AddListener() override;
    void OnFreshView() override;
};

}  // namespace tarvexo
