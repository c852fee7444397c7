// How a gift-card order moves from processing through pending, and perhaps the queue, to its code and its expiry.
// These are rules over plain data: saving, sending and showing are up to the caller. Times are server time stamps.
#pragma once

#include <cstdint>

#include "game/app/prefs/record_elements.h"

namespace tarvexo {

// What a card asks of its order.
struct OrderTerms {
    // A card without a table row waits for nothing.
    static OrderTerms ForCard(int cardId);

    int processingDays = 0;
    int videos = 0;  // watched in the player's whole life
    int pendingDays = 0;
    float hoursOffPerVideo = 0;
    int validDays = 7;
};

struct OrderFacts {
    std::int64_t now = 0;
    int videosWatched = 0;
    bool isDailyLimitReached = false;
};

// What the caller has to do about an order that was advanced.
struct OrderNews {
    bool hasFailed = false;  // it must leave the book
    bool needsConfirmation = false;
    bool hasSucceeded = false;  // only ever once
    bool hasExpired = false;

    bool operator==(const OrderNews&) const = default;
};

namespace OrderPhases {

// Takes the order as far as it can go now. One that holds a code neither fails nor stays in the queue.
OrderNews Advance(RedeemMainItemData& order, const OrderTerms& terms, const OrderFacts& facts);
// From any phase; false when it had succeeded before.
bool Succeed(RedeemMainItemData& order);

// Processing and pending both run from the order's creation.
double ProcessingEnd(const RedeemMainItemData& order, const OrderTerms& terms);
double PendingEnd(const RedeemMainItemData& order, const OrderTerms& terms);
double CodeEnd(const RedeemMainItemData& order, const OrderTerms& terms);

// From 0 to 1.
double VideoProgress(const OrderTerms& terms, int videosWatched);

struct BarReading {
    double value = 0;
    double max = 0;

    bool operator==(const BarReading&) const = default;
};
// Half hours of the pending days; the bar moves by whole hours. Full when there are no pending days.
BarReading PendingProgress(const RedeemMainItemData& order, const OrderTerms& terms, std::int64_t now);

}  // namespace OrderPhases
}  // namespace tarvexo
