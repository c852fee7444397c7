// Offers one prop for a video or, while the gift switch is off, for diamonds. It opens on
// UICtrlMsg_Logic::ReceivePropUI_Open with the prop's id.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class ReceivePropUI;
struct PropVO;

class ReceivePropModel final : public BaseModel {
public:
    int id = 0;
    const PropVO* propVO = nullptr;
    int diamond = 0;  // the price, as a negative change
    int number = 0;
};

class ReceivePropUICtrl final : public ScreenCtrl<ReceivePropUI> {
public:
    ReceivePropUICtrl();

    void OpenUI(const Payload& args = {}) override;
    void BuyForDiamonds();
    void WatchVideo();

private:
    void AddProp(int propId);
};

}  // namespace tarvexo
