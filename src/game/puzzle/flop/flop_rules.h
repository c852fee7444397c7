// What the cards of the flop game hold.
#pragma once

#include <span>

namespace tarvexo {

// The first two pay cash-card value and the next two gift-card value; the last never comes up.
enum class CardType { paypal_1, paypal_2, diamons_1, diamons_2, iphone12 };

struct FlopPrize {
    bool IsGiftCard() const { return type == CardType::diamons_1 || type == CardType::diamons_2; }

    CardType type = CardType::paypal_1;
    float value = 0;  // dollars, in whole cents
};

struct AzCardCountVO;

namespace FlopRules {

inline constexpr int kCards = 4;

// `roll` lies below the sum of the five `weights`. Whatever is beyond the first three goes to the fourth type.
CardType TypeForRoll(std::span<const int> weights, int roll);
// For face 0 to 3, from the tables and the player's balances.
FlopPrize DrawPrize(int face);
// The row for the player's gift-card balance; the last when the balance is past them all.
const AzCardCountVO& Everyday();

}  // namespace FlopRules
}  // namespace tarvexo
