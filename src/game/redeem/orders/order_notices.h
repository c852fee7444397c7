// The four pages that tell the player what became of a gift-card order.
#pragma once

#include "game/redeem/orders/order_page_ctrl.h"

namespace tarvexo {

class AWSFailUI;
class AWSOopsUI;
class AWSRedeemSuccessUI;
class AWSSuccessTipUI;

// The server refused it.
class AWSOopsUICtrl final : public ScreenCtrl<AWSOopsUI> {
public:
    AWSOopsUICtrl();
};

// It was placed.
class AWSRedeemSuccessUICtrl final : public OrderPageCtrl<AWSRedeemSuccessUI> {
public:
    AWSRedeemSuccessUICtrl();
};

// Its processing ran out. The payload is its value, a double; of several failures the largest shows.
class AWSFailUICtrl final : public ScreenCtrl<AWSFailUI> {
public:
    AWSFailUICtrl();
    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;

    float value = 0;
};

// Its code has arrived.
class AWSSuccessTipUICtrl final : public OrderPageCtrl<AWSSuccessTipUI> {
public:
    AWSSuccessTipUICtrl();
};

}  // namespace tarvexo
