// Whether the player is in the gift card's timed first-redeem offer. The tables decide it once, the first time that
// anyone asks, and the player record keeps the decision in `closeAWSActive` (with the values of CashCardOffer).
#pragma once

namespace tarvexo {

struct GiftCardOffer {
    // A player who gets no offer counts as having made the first cash-out.
    static void Decide();
    // Decides, then tells whether the offer is on and its cash-out is still to come.
    static bool IsRunning();
    // What a gift-card button does: the offer's countdown while the tables offer it and its cash-out is still to come,
    // else the order list.
    static void OpenOfferOrList();
};

}  // namespace tarvexo
