// The steps of TarvexGlobal's level-up sequence: the diamonds of the new levels, and each skin or prop that they
// unlock. Receiving moves the sequence on; the close button ends it.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class ReceiveSkinUI;
class ReservedChanges;
class ReceiveUI;

class ReceiveModel final : public BaseModel {};
class ReceiveSkinModel final : public BaseModel {};

class ReceiveUICtrl final : public ScreenCtrl<ReceiveUI> {
public:
    ReceiveUICtrl();

    void Receive();

private:
    void Credit(int diamonds, ReservedChanges& reserved);
    static void Send(int diamonds);

    bool isReceiving_ = false;  // the fly-in is under way
};

// Opens with 2 or 3 for that skin, and with 4 or 5 for the second or third prop.
class ReceiveSkinUICtrl final : public ScreenCtrl<ReceiveSkinUI> {
public:
    ReceiveSkinUICtrl();

    void OpenUI(const Payload& args = {}) override;
    void Receive();

    int id = 0;
};

}  // namespace tarvexo
