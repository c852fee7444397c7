// The slot machine that a cleared slot block brings up, on UICtrlMsg_Logic::SlotUI_Open with a NewSlot row id. The row
// fixes the outcome before the spin. The machine pays nothing itself: it opens the reward popup that does, and closes
// with it, or at once when none opens.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class SlotUI;

class SlotUICtrl final : public ScreenCtrl<SlotUI> {
public:
    SlotUICtrl();

    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;

    // The symbol on which all three reels stop.
    int Symbol() const { return slotType1; }
    // Opens the popup of the prize.
    void GetRewardType();

private:
    // Gives the id of the row that it used.
    int SetInfo(int rowId);
    static float GetIphoneValue();
    void OpenPopup();
    void CloseAllRewardUI();
    void ReplayFlyEffect();

    int slotType1 = 0;
    int rewardType = 0;
    float iphoneValue = 0;
};

}  // namespace tarvexo
