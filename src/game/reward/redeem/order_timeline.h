// The timeline that the device lays over a cash-out order, of which the server knows only that it exists. The phase
// follows from the order's time and the player's progress alone, so nothing is stored.
#pragma once

#include <optional>
#include <string>

#include "runtime/io/date_time.h"

namespace tarvexo {

struct PpCardVO;
struct SpecCoinRecordData;

// Lower order ids are the cards of the table.
inline constexpr int kFirstRedeemOrderId = 99;
// Plus the DailyMoney row.
inline constexpr int kDailyMoneyOrderBase = 100;

// The `status` of a history record.
struct CashOrderStatus {
    static constexpr int kFailed = -2;
    static constexpr int kViolation = -1;
    static constexpr int kProcessing = 0;
    static constexpr int kDone = 1;  // "In Queue" for a cash card
    static constexpr int kPending = 2;
};

// Both spans count from the order's time.
struct CashOrderTerms {
    double processingDays = 0;
    int videos = 0;
    double pendingDays = 0;
    int score = 0;
};

struct CashOrderProgress {
    int videos = 0;
    double bestScore = 0;
};

enum class CashOrderPhase { Processing, AwaitingVideos, Pending, AwaitingScore, InQueue };

struct CashOrderState {
    CashOrderPhase phase = CashOrderPhase::Processing;
    double secondsLeft = 0;  // while processing or pending
};

CashOrderState CashOrderStateAt(const CashOrderTerms& terms, const CashOrderProgress& progress, const DateTime& ordered,
                                const DateTime& now);
// The server's status, raised to what the phase implies. A failure stays one.
int RaisedStatus(int serverStatus, CashOrderPhase phase);
// 49 hours, 5 minutes and 7 seconds are "49:5:07".
std::string OrderCountdownText(double seconds);

// ---- The same with the tables, the player record and the device's clock

CashOrderTerms CashOrderTermsOf(const PpCardVO& card);
// Of the first-redeem order or a daily-money order; none for an id without a row.
std::optional<CashOrderTerms> CashOrderTermsOf(int orderId);
CashOrderProgress CurrentCashOrderProgress();
CashOrderState CurrentCashOrderState(const CashOrderTerms& terms, int orderTime);
// What the history shows for the record.
int HistoryStatusOf(const SpecCoinRecordData& record);

}  // namespace tarvexo
