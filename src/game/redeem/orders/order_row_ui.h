// One row of the order list. Nothing watches the order book in the background: an order advances when its row is
// shown and when the row's countdown runs out. The countdown ends with the row.
#pragma once

#include "framework/ui/screen/g_ctrl.h"
#include "game/redeem/orders/order_phases.h"
#include "game/reward/core/countdown.h"
#include "ui/ZQ667_AWSRedeem.h"

namespace tarvexo {

class RedeemMainItemCtrl final : public GCtrl<ZQ667_AWSRedeem::btn_cashOut_amazon> {
public:
    using GCtrl::GCtrl;

    // Takes a RedeemMainItemData.
    void SetData(const Payload& row) override;
    // Shows the order again if it is this row's.
    void OnOrderSuccess(const RedeemMainItemData& order);

private:
    void InitUI() override;

    void Step();
    void Report(const OrderNews& news);
    void OnC2S_update_order_state() const;
    void SetProcessing();
    // An order that waits for videos alone shows no clock.
    void SetProcessingVideo();
    void SetProcessingTime(double end);
    void SetPending();
    void SetPendTime(double end);
    void SetInQueue();
    void SetSuccess();
    void SetSuccessTime(double end);
    // The tick writes the time left into `text`; the end runs Step.
    void CountDownTo(double end, const Handle<Label>& text);
    void DisTimerInfo();
    void OnRedeemClick();

    // A copy; Step keeps it equal to the stored order.
    RedeemMainItemData data;
    OrderTerms terms_;
    Countdown countdown_;
};

}  // namespace tarvexo
