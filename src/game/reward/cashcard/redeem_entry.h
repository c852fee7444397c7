// Where the cash-card and gift-card buttons of every screen lead.
#pragma once

namespace tarvexo {

struct RedeemEntry {
    // Unlocks the cash card's redeem page for good once the balance is high enough.
    static void UnlockCashCard();
    // The redeem page, or while that is locked the panel that says how much is missing.
    static void OpenCashCardWindow();
    // Each leads to the first-redeem countdown while that offer runs, and otherwise to the card's own page.
    static void OpenCashCard();
    static void OpenGiftCard();
};

}  // namespace tarvexo
