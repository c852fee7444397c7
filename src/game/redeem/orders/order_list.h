// The list of the player's gift-card orders, followed by the cards that can still be ordered. Closing it leads to the
// board, starting a game if none is running.
#pragma once

#include <vector>

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"
#include "game/app/prefs/record_elements.h"

namespace tarvexo {

class RedeemMainUI;

class RedeemMainModel final : public BaseModel {
public:
    // Takes the rows afresh from the order book and the shop.
    void InitData();

    std::vector<RedeemMainItemData> redeemMainItemDatas;
};

class RedeemMainUICtrl final : public ScreenCtrl<RedeemMainUI> {
public:
    RedeemMainUICtrl();
    void CloseUI(const Payload& args = {}) override;

    // From then on the arrival of its code completes the order, also while the list is closed.
    void NoteShown(const RedeemMainItemData& order);

private:
    void AddListener() override;

    void UpdateUI();
    void OnUpdateUI_AWSUpdateCredit();
    void OnOrderSuccess(const Payload& args);
    bool WasShown(const RedeemMainItemData& order) const;

    std::vector<RedeemMainItemData> shownOrders_;
};

}  // namespace tarvexo
