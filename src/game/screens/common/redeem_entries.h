// Where a tap on a card balance leads: to the timed offer for a first redeem, or past it.
#pragma once

namespace tarvexo {

struct RedeemEntries {
    // The countdown page while the first gift-card redeem is on offer, otherwise the list of orders.
    static void ShowAwsRedeem();
    // The countdown page while the first cash-card redeem is on offer, otherwise ShowGpCardWindow.
    static void CashEvent();
    // The redeem page once the balance has reached the threshold; before that, the panel that says how far it is.
    static void ShowGpCardWindow();
    // Unlocks that redeem page for good once the balance has reached the threshold.
    static void OpenPPTip();
};

}  // namespace tarvexo
