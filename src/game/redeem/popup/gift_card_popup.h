// Offers gift-card value. It opens on UICtrlMsg::AWSUI_Open with an AWSNumber or nothing, and only while the balance
// has a table row.
#pragma once

#include "game/reward/popups/reward_popup.h"

namespace tarvexo {

class AWSUI;

class AWSUICtrl final : public RewardPopupCtrl<AWSUI> {
public:
    AWSUICtrl();

    void OpenUI(const Payload& args = {}) override;
    // Always closes the slot machine too.
    void CloseUI(const Payload& args = {}) override;

private:
    void ShowVideo(Delegate<void(bool)> onEnded) override;
    bool Pay(const OfferPtr& offer) override;
    void OpenRedeem();
};

}  // namespace tarvexo
