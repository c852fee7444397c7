#include "game/redeem/orders/order_phases.h"

#include <algorithm>
#include <cmath>

#include "game/app/tables/card_tables.h"
#include "game/redeem/giftcard/order_book.h"
#include "game/reward/core/countdown.h"

namespace tarvexo {
namespace {

constexpr float kHoursPerDay = 24;

double DaysAfter(int timeStamp, int days) {
    return timeStamp + static_cast<double>(days) * Seconds::kPerDay;
}

bool IsPast(double end, const OrderFacts& facts) {
    return static_cast<double>(facts.now) > end;
}

// After its pending time an order without a code joins the queue, unless the server can still be asked for the code:
// then it waits, and true says to ask.
bool PendingNext(RedeemMainItemData& order, const OrderFacts& facts) {
    if (order.isOrder && !facts.isDailyLimitReached) return true;
    order.status = OrderStatus::kInQueue;
    return false;
}

}  // namespace

OrderTerms OrderTerms::ForCard(int cardId) {
    if (cardId == OrderBook::kWholeBalanceCard) {
        return {.processingDays = NewModelVOStatic::newGiftCardProcessingTime,
                .videos = NewModelVOStatic::newPaypalProcessingVideo,
                .pendingDays = NewModelVOStatic::newPaypalPendingTime,
                .hoursOffPerVideo = NewModelVOStatic::giftCardPendingReduceTime};
    }
    const AzCardVO* card = AzCardVOModel::Instance().GetVO(cardId);
    if (!card) return {};
    return {.processingDays = card->orderProcessingTime,
            .videos = card->processingVideoCount,
            .pendingDays = card->orderPendingTime,
            .hoursOffPerVideo = card->orderPendingVideoReduceTime,
            .validDays = card->InvalidTime};
}

OrderNews OrderPhases::Advance(RedeemMainItemData& order, const OrderTerms& terms, const OrderFacts& facts) {
    if (order.status == OrderStatus::kCanRedeem) return {};
    const bool hasCode = !order.gift_code.empty();

    if (order.status == OrderStatus::kProcessing) {
        const bool isTimed = terms.processingDays > 0;
        if (isTimed && !IsPast(ProcessingEnd(order, terms), facts)) return {};
        if (facts.videosWatched < terms.videos) {
            if (!isTimed) return {};
            if (!hasCode) return {.hasFailed = true};
        }
        order.status = OrderStatus::kPending;
    }

    if (order.status != OrderStatus::kSuccess && order.SendindTime == 0)
        order.SendindTime = static_cast<int>(facts.now);
    if (order.status == OrderStatus::kPending) {
        if (terms.pendingDays > 0 && !IsPast(PendingEnd(order, terms), facts)) return {};
        if (!hasCode && PendingNext(order, facts)) return {.needsConfirmation = true};
    }
    if (order.status == OrderStatus::kInQueue && !hasCode) return {};

    const OrderNews news{.hasSucceeded = Succeed(order), .hasExpired = IsPast(CodeEnd(order, terms), facts)};
    if (news.hasExpired) order.isShow = true;
    return news;
}

bool OrderPhases::Succeed(RedeemMainItemData& order) {
    const bool isNews = !order.isSuccess;
    order.status = OrderStatus::kSuccess;
    order.isSuccess = true;
    return isNews;
}

double OrderPhases::ProcessingEnd(const RedeemMainItemData& order, const OrderTerms& terms) {
    return DaysAfter(order.time, terms.processingDays);
}

double OrderPhases::PendingEnd(const RedeemMainItemData& order, const OrderTerms& terms) {
    const float hours = static_cast<float>(terms.pendingDays) * kHoursPerDay -
                        terms.hoursOffPerVideo * static_cast<float>(order.Pending);
    return order.time + static_cast<double>(hours) * Seconds::kPerHour;
}

double OrderPhases::CodeEnd(const RedeemMainItemData& order, const OrderTerms& terms) {
    return DaysAfter(order.SuccessTime, terms.validDays);
}

double OrderPhases::VideoProgress(const OrderTerms& terms, int videosWatched) {
    return terms.videos > 0 ? std::min(1.0, static_cast<double>(videosWatched) / terms.videos) : 1;
}

OrderPhases::BarReading OrderPhases::PendingProgress(const RedeemMainItemData& order, const OrderTerms& terms,
                                                     std::int64_t now) {
    constexpr double kHalfHoursPerHour = 2;
    if (terms.pendingDays <= 0) return {.value = 1, .max = 1};
    const double max = terms.pendingDays * double{kHoursPerDay} * kHalfHoursPerHour;
    const double hoursLeft = std::floor((PendingEnd(order, terms) - static_cast<double>(now)) / Seconds::kPerHour);
    return {.value = std::clamp(max - hoursLeft * kHalfHoursPerHour, 0.0, max), .max = max};
}

}  // namespace tarvexo
