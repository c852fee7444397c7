// Offers a treasure block's gift for a video; declined, it goes to the battle screen's gift box. It opens on
// UICtrlMsg_Logic::TreasureGiftUI_Open of the controller dispatcher, with a RewardData or, for diamonds, with none.
// The amount is BattleDataMgr::giftCount.
#pragma once

#include <glm/vec3.hpp>

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"
#include "game/app/session/reward_records.h"

namespace tarvexo {

class TreasureGiftUI;
struct TreasureBlockNewVO;

class TreasureGiftModel final : public BaseModel {
public:
    const TreasureBlockNewVO* treasureBlockVO = nullptr;  // of the level at the last opening
};

class TreasureGiftUICtrl final : public ScreenCtrl<TreasureGiftUI> {
public:
    TreasureGiftUICtrl();

    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;
    // `shownAt` is where the popup shows the gift, and where its flight begins.
    void Decline(glm::vec3 shownAt);
    void WatchVideo(glm::vec3 shownAt);

    RewardData data;

private:
    void AddListener() override;
    void FlyProp(glm::vec3 shownAt);
    void FlyDiamonds();
};

}  // namespace tarvexo
