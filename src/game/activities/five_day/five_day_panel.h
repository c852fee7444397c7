// The panel of the five-day ladder. It shows the record as it was at its opening, and opens by itself at game start
// while the player has a cash-out to work for today.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class DailyActivityUI;

class DailyActivityUICtrl final : public ScreenCtrl<DailyActivityUI> {
public:
    DailyActivityUICtrl();
    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;

    // Where a paid day's shortcut leads: the orders of its card.
    void OnBtnGoClick(int day);

private:
    void AddListener() override;
    void OnGameStart();
};

}  // namespace tarvexo
