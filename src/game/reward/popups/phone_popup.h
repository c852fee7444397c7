// Offers the phone fragments won at the slot machine, for a video. It opens on UICtrlMsg::IphoneUI_Open with their
// number as a float.
#pragma once

#include "game/reward/popups/reward_popup.h"

namespace tarvexo {

class IphoneUI;

class IphoneUICtrl final : public RewardPopupCtrl<IphoneUI> {
public:
    IphoneUICtrl();

    void OpenUI(const Payload& args = {}) override;
    // Always closes the slot machine too.
    void CloseUI(const Payload& args = {}) override;

private:
    void ShowVideo(Delegate<void(bool)> onEnded) override;
    void OnVideoEnded(bool isWatched) override;
    bool Pay(const OfferPtr& offer) override;
};

}  // namespace tarvexo
