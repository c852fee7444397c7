// The player's profile with the switches for sound and music. It opens on CtrlMsg::OpenSetting and on
// UICtrlMsg_Logic::CareerUI_Open.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class CareerUI;

class CareerUICtrl final : public ScreenCtrl<CareerUI> {
public:
    CareerUICtrl();

private:
    void AddListener() override;
};

}  // namespace tarvexo
