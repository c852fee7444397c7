// Asks the player to agree to the use of an e-mail address before redeeming. Once agreed, it answers at once and never
// shows again on this device; after "not now" it asks again the next time.
//
//     uiCtrlDispatcher->Dispatch(UICtrlMsg_Logic::PrivacyPolicyUI_Open, PrivacyAnswer{this, &RedeemUICtrl::OnAnswer});
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class PrivacyPolicyUI;

using PrivacyAnswer = Delegate<void(bool agreed)>;

class PrivacyPolicyModel final : public BaseModel {};

class PrivacyPolicyUICtrl final : public ScreenCtrl<PrivacyPolicyUI> {
public:
    PrivacyPolicyUICtrl();
    void OpenUI(const Payload& args = {}) override;

    void OnAgreeClick();
    void OnNotNowClick() { Answer(false); }

private:
    void Answer(bool agreed);

    PrivacyAnswer agreeAction;
};

}  // namespace tarvexo
