// A new player may once cash out the whole balance of a card, if it reaches a target in time. The windows of that
// offer work for one card at a time, the one that AwsCardCtrl's `type` names; this is their view of it.
#pragma once

#include <string>

namespace tarvexo {

// The payload with which the countdown opens the two e-mail windows.
enum class OfferProgress { TargetNotMet, TargetMet, TimeOver };

struct FirstRedeemOffer {
    static bool IsForGiftCard();
    static float Balance();
    // The address that the player gave for this card; empty for none.
    static const std::string& Email();
    static void SetEmail(const std::string& email);

    // In dollars.
    static int Target();
    static int WholeDays();
    // A server time stamp. The offer's clock starts the first time that this is asked.
    static double End();
    // The card's buttons stop leading to the offer.
    static void Finish();
};

}  // namespace tarvexo
