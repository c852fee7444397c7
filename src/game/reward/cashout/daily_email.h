// The e-mail window of a five-day cash-out and of the first free gift card. It sends the order itself and stores no
// address. Its payload is a Reward.
#pragma once

#include <string>

#include "framework/ui/screen/screen_ctrl.h"
#include "game/app/session/reward_records.h"

namespace tarvexo {

class AwsinputEmailUI;

class AwsinputEmailUICtrl final : public ScreenCtrl<AwsinputEmailUI> {
public:
    AwsinputEmailUICtrl();
    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;

    // The window stays open when the order could not be sent.
    void Submit(const std::string& email);
    // Declining the first free card leads to the board.
    void Decline();

    // The first and the last gift card worth that amount; without one, the first day's card and its twin.
    static int GetId(float amount);
    static int GetId_Inverted(float amount);

    Reward request;

private:
    bool AwsRedeem(const std::string& email);
    bool CashRedeem(const std::string& email) const;
};

}  // namespace tarvexo
