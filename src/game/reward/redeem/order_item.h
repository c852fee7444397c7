// One order on the redeem page. Every second it shows the phase that the order is in; only the waiting line, which is
// drawn on the device, writes to the stored order.
#pragma once

#include <optional>

#include "framework/core/timer/timer.h"
#include "game/reward/pages/page_widgets.h"
#include "game/reward/redeem/order_timeline.h"

namespace tarvexo {

struct RedeemHistoryTime;

// The first stored order with that id, or null. Good until the list changes.
RedeemHistoryTime* FindStoredOrder(int id);

class PpCardHaveRedeemItemPrefab final : public ListeningComponent {
public:
    static void Describe(FieldList& fields);

    void OnStart() override;
    // The first-redeem order or a daily-money order.
    void SetData(const RedeemHistoryTime& order);
    // The stored order of a redeemed card.
    void SetData(const PpCardVO& card);

private:
    void SetTerms(int orderId, const std::optional<CashOrderTerms>& terms);
    void StartTicking(int orderId, int orderTime);
    void UpdateTime(int orderId, int orderTime);
    void OrderPending(const CashOrderState& state);
    void OrderSuccess();
    void ShowProgress(double reached, int goal);
    void On_UpdateUI_PpCardRedeemHistory(const Payload& history);

    Handle<CanvasText> status;
    Handle<CanvasText> rewardNumber;
    Handle<CanvasText> time;
    Handle<CanvasText> text;
    Handle<CanvasText> text_bp;
    Handle<CanvasText> videoTip;
    Handle<CanvasText> pendingText;
    Handle<CanvasText> pendingTime;
    Handle<CanvasText> simulatedText;
    Handle<CanvasImage> bp;

    int orderId_ = 0;
    bool isCard_ = false;
    std::optional<CashOrderTerms> terms_;
    TimerHandle heartBeatTimer;
};

}  // namespace tarvexo
