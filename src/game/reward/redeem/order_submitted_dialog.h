// Tells the player that the server has taken an order, and counts down to the end of its present phase.
#pragma once

#include <cstdint>

#include "framework/core/timer/timer.h"
#include "game/reward/redeem/pp_card_page.h"

namespace tarvexo {

class PpCardRedeemSuccessTipPrefab final : public BasePpCardDialog {
public:
    enum class Phase { Processing = 1, Pending = 2, InQueue = 3 };

    static void Describe(FieldList& fields);

    void SetData(const PpCardVO& card, std::int64_t timestamp, Phase index);
    // Asks for the history, which brings the new order to the redeem page.
    void OnDestroyed() override;

private:
    void UpdateTime(std::int64_t timestamp, int days);

    Handle<CanvasText> titleText;
    Handle<CanvasText> numText;
    Handle<CanvasText> time;
    Handle<CanvasText> tip;
    Handle<CanvasImage> img;
    TimerHandle heartBeatTimer;
};

}  // namespace tarvexo
