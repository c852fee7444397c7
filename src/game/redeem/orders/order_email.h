// The page on which the player gives an e-mail address for a card and so places the order. While the server has the
// request its buttons are off; the engine closes it when the order arrives or is refused.
#pragma once

#include <string>

#include "game/redeem/orders/order_page_ctrl.h"

namespace tarvexo {

class AWSEmailUI;

class AWSEmailUICtrl final : public OrderPageCtrl<AWSEmailUI> {
public:
    AWSEmailUICtrl();

    // False when nothing could be sent; then nothing has changed.
    bool PlaceOrder(const std::string& email);

private:
    // The order of a card that the server does not handle.
    bool NoRedeem();
};

}  // namespace tarvexo
