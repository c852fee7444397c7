// The confirmation between choosing a gift card (GiftCardData) or a cash-out (RedeemVO) and the request for it. It
// takes an e-mail address, checks that the player may redeem, and shows the server's answer.
#pragma once

#include <optional>
#include <string>

#include "framework/ui/screen/screen_ctrl.h"
#include "game/redeem/server/redeem_models.h"

namespace tarvexo {

class RedeemLoginUI;

class RedeemLoginUICtrl final : public ScreenCtrl<RedeemLoginUI> {
public:
    RedeemLoginUICtrl();
    void Init() override;
    void OpenUI(const Payload& item = {}) override;
    void CloseUI(const Payload& args = {}) override;

    void EmailLogin();

    std::optional<GiftCardData> diamondCard;
    std::optional<RedeemVO> paypalCard;

private:
    void AddListener() override;
    void OnAccountBound();
    void FinishCardRedeem(const Payload& text);

    bool JudgeConsumption() const;  // tells the player why it refuses
    void RedeemCard(const std::string& email);
};

}  // namespace tarvexo
