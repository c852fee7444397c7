// The opening bonus: diamonds on each of the three dates of the table Openseverrewads. The home screen asks for the
// popup on such a date unless its bonus is taken; it shows when the other start-up popups have gone.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class OpenSeverRewadsUI;

// In the order of a day's pages. Today and the days to come are Normal.
enum class DayType { Normal, Overdue, Receive };

class OpenSeverRewadsModel final : public BaseModel {};

class OpenSeverRewadsUICtrl final : public ScreenCtrl<OpenSeverRewadsUI> {
public:
    OpenSeverRewadsUICtrl();

    void OpenUI(const Payload& args = {}) override;
    // Without waiting for its turn.
    void Show() { ScreenCtrl::OpenUI(); }
    // `day` counts from 1; 0, for a date without a bonus, only closes the popup.
    void Claim(int day);

private:
    void EndTurn();
};

}  // namespace tarvexo
