// The offer after a lost game while revives remain: a video clears two rows and adds a prop; closing it ends the game.
#pragma once

#include <string>

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"
#include "game/app/session/reward_records.h"

namespace tarvexo {

class RenewalUI;

class RenewalModel final : public BaseModel {
public:
    // Draws the prop among those of the player's level. A draw that the weights do not cover keeps the last one.
    void RefreshPropIcon();

    GivePorpType givePorpType = GivePorpType::OneProp;
    int count = 1;
    std::string iconName;  // an item of the common package

private:
    void RefreshGiftIcon();
};

class RenewalUICtrl final : public ScreenCtrl<RenewalUI> {
public:
    RenewalUICtrl();

    void RenewalGamePlay();
    // Gives up, unless the battle screen is settling a gift.
    void OnCloseUI();

private:
    void AddListener() override;
    void Revive();
};

}  // namespace tarvexo
