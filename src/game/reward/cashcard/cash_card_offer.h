// Whether the player is in the cash card's timed first-redeem offer. The tables decide it once, the first time that
// anyone asks, and the player record keeps the decision.
#pragma once

namespace tarvexo {

struct CashCardOffer {
    // The values of the record's `closePPActive`.
    static constexpr int kUndecided = 0;
    static constexpr int kActive = 1;
    static constexpr int kNotOffered = 2;

    // A player who gets no offer counts as having made the first cash-out.
    static void Decide();
    // Decides, then tells whether the offer is on and its cash-out is still to come.
    static bool IsRunning();
};

}  // namespace tarvexo
