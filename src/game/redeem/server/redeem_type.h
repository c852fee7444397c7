// The tabs of the redeem screen; the payload of C_OpenRedeemUI.
#pragma once

namespace tarvexo {

enum class RedeemType { gift = 0, paypal = 1, cash = 2 };

}  // namespace tarvexo
