// The player's gift-card orders, kept in the player record. The list moves in memory as it grows, so whoever comes
// back to an order later keeps a copy and looks the stored row up again with Find.
#pragma once

#include "game/app/prefs/record_elements.h"

namespace tarvexo {

// The values of an order's `status`, which are also the pages of its row.
struct OrderStatus {
    static constexpr int kCanRedeem = 0;
    static constexpr int kProcessing = 1;
    static constexpr int kPending = 2;
    static constexpr int kInQueue = 3;
    static constexpr int kSuccess = 4;
};

struct OrderBook {
    // The card id of the first cash-out of the whole balance, which no table row has.
    static constexpr int kWholeBalanceCard = 99;

    // A processing order made now; it is not stored.
    static RedeemMainItemData NewOrder(int cardId, double reward, bool isServerOrder);
    static bool IsSameOrder(const RedeemMainItemData& a, const RedeemMainItemData& b);
    // Null when the order is not, or no longer, in the book. Valid until the book next changes.
    static RedeemMainItemData* Find(const RedeemMainItemData& order);

    // These save the book.
    static void Add(const RedeemMainItemData& order);
    // For an order that was paid for but of which the server knows nothing: the record leaves at once.
    static void AddLocal(const RedeemMainItemData& order);
    static void Remove(const RedeemMainItemData& order);
    static void Save();
};

}  // namespace tarvexo
