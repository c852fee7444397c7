// The raffle window: the latest winner, the prizes with the player's chances, the pool, and the ticket shop. It is the
// last of the start-up popups, which go on whenever it is closed.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class RaffleUI;

class RaffleUICtrl final : public ScreenCtrl<RaffleUI> {
public:
    RaffleUICtrl();
    void Init() override;
    void CloseUI(const Payload& args = {}) override;

    void BuyTicket(int row);
    void ShowLotteryRank();

private:
    void AddListener() override;
    void FreshRaffleExtraInfo();
    void IsNeedShowRewardPop();
    void OnVideoEnd(bool watched);
    void ContinueStartUp();
};

}  // namespace tarvexo
