/*
 * Turns an order's terms, the player's progress and two moments into a phase, and lays that phase
 * over the status that the server sent. CashOrderStateAt and RaisedStatus work on their arguments
 * alone, while the functions after them gather those arguments from the tables, the preferences
 * and the device's clock. HistoryStatusOf runs the whole chain for one record: it picks the terms
 * by item id, works out the current phase and raises the record's status with it.
 */
#include "game/reward/redeem/order_timeline.h"

#include <cmath>

#include "framework/core/timer/date_time_mgr.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/records/redeem_records.h"
#include "game/app/tables/card_tables.h"
#include "game/app/tables/common_tables.h"
#include "game/reward/core/countdown.h"

namespace tarvexo {

CashOrderState CashOrderStateAt(const CashOrderTerms& terms, const CashOrderProgress& progress, const DateTime& ordered,
                                const DateTime& now) {
    const double processingLeft = ordered.AddDays(terms.processingDays).SecondsSince(now);
    // The gates are tested in a fixed order, and the first one still closed names the phase. A
    // remainder of exactly 0 still counts as processing.
    if (processingLeft >= 0) return {CashOrderPhase::Processing, processingLeft};
    if (progress.videos < terms.videos) return {CashOrderPhase::AwaitingVideos};
    // Counted from the order, not from the last video. With 1 day of processing and 3 of pending,
    // videos finished on day 2 leave one day of pending; finished on day 4, they lead straight to
    // the score test.
    const double pendingLeft = ordered.AddDays(terms.pendingDays).SecondsSince(now);
    if (pendingLeft >= 0) return {CashOrderPhase::Pending, pendingLeft};
    return {progress.bestScore < terms.score ? CashOrderPhase::AwaitingScore : CashOrderPhase::InQueue};
}

int RaisedStatus(int serverStatus, CashOrderPhase phase) {
    // Relies on the order of the enumerators: Processing and AwaitingVideos lie below Pending and
    // keep the server's value.
    if (serverStatus < 0 || phase < CashOrderPhase::Pending) return serverStatus;
    // AwaitingScore shows as pending too, so a missing score looks to the player like more
    // waiting.
    return phase == CashOrderPhase::InQueue ? CashOrderStatus::kDone : CashOrderStatus::kPending;
}

std::string OrderCountdownText(double seconds) {
    // The sign is dropped and the fraction cut off, so 59.9 and -59.9 both count as 59 seconds.
    return Countdown::PlainText(static_cast<std::int64_t>(std::abs(seconds)));
}

CashOrderTerms CashOrderTermsOf(const PpCardVO& card) {
    return {.processingDays = CommonVOModel::Value("orderProcessingTime"),
            .videos = card.propUseCount,
            .pendingDays = CommonVOModel::Value("orderPendingTime"),
            .score = card.score};
}

std::optional<CashOrderTerms> CashOrderTermsOf(int orderId) {
    if (orderId == kFirstRedeemOrderId) {
        return CashOrderTerms{.processingDays = static_cast<double>(NewModelVOStatic::newGiftCardProcessingTime),
                              .videos = NewModelVOStatic::newPaypalProcessingVideo,
                              .pendingDays = static_cast<double>(NewModelVOStatic::newPaypalPendingTime),
                              .score = NewModelVOStatic::newGiftCardPendingScore};
    }
    // Order 107 reads row 7.
    const DailyMoneyVO* day = DailyMoneyVOModel::Instance().GetVO(orderId - kDailyMoneyOrderBase);
    if (!day) return std::nullopt;
    return CashOrderTerms{.processingDays = static_cast<double>(day->PpProcessingTime),
                          .videos = day->PpProcessingVideo,
                          .pendingDays = static_cast<double>(day->PpPendingTime),
                          .score = day->PpPendingScore};
}

CashOrderProgress CurrentCashOrderProgress() {
    return {PreferencesMgr::Instance().AllVideo(), PreferencesMgr::Instance().Max_score()};
}

CashOrderState CurrentCashOrderState(const CashOrderTerms& terms, int orderTime) {
    return CashOrderStateAt(terms, CurrentCashOrderProgress(), DateTimeMgr::GetDateTime(orderTime),
                            DateTimeMgr::GetCurrDateTime());
}

int HistoryStatusOf(const SpecCoinRecordData& record) {
    const auto raisedBy = [&record](const CashOrderTerms& terms) {
        return RaisedStatus(record.status, CurrentCashOrderState(terms, record.time).phase);
    };
    if (record.item_id == kFirstRedeemOrderId) {
        // Its row goes by time alone.
        const CashOrderTerms terms = *CashOrderTermsOf(kFirstRedeemOrderId);
        // Both goals stay 0, so counts of zero or more pass the video and score tests, and the
        // phase runs from Processing through Pending to InQueue.
        return raisedBy({.processingDays = terms.processingDays, .pendingDays = terms.pendingDays});
    }
    for (const PpCardVO& card : PpCardVOModel::Instance().GetList()) {
        if (card.id == record.item_id) return raisedBy(CashOrderTermsOf(card));
    }
    // An id that is neither the first-redeem order nor a card of the table keeps the server's
    // status.
    return record.status;
}

}  // namespace tarvexo
