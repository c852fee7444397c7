// Offers diamonds for more than an hour away, for a video. The start-up popups ask for it with CtrlMsg::OpenOffline,
// and the home screen with UICtrlMsg_Logic::Ctrl_OfflineUI_Open when the focus returns.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class OfflineUI;
class ReservedChanges;
struct OfflineIncomeVO;

class OfflineModel final : public BaseModel {
public:
    bool CanShow() const;
    // Works out the offer for the time away.
    void SubOffline();

    int offline = 0;                        // the diamonds on offer
    const OfflineIncomeVO* find = nullptr;  // their row
};

class OfflineUICtrl final : public ScreenCtrl<OfflineUI> {
public:
    OfflineUICtrl();

    void OpenUI(const Payload& args = {}) override;
    void WatchVideo();
    // Forfeits the offer, unless it is already being paid.
    void Decline();

private:
    void AddListener() override;
    void OnStartUpTurn();
    void FlyIn();
    void Credit(ReservedChanges& reserved);
    void OnCloseEvent();

    bool isPaying_ = false;  // the fly-in is under way
};

}  // namespace tarvexo
