// Turns the host's callbacks into game effects: a sign-in or a verified phone number updates the player's personal
// data, and a rewarded video or a share counts towards the tasks.
#pragma once

#include "framework/core/app/base_ctrl.h"

namespace tarvexo {

class ChannelMsg_CommonCtrl final : public BaseCtrl {
private:
    void AddListener() override;
    void LoginBindToken(const Payload& result);
    void BindMobile(const Payload& number);
    void PlayVedio();
    void OnShareSuccess();
    void RequsetC2S_set_personal();
};

}  // namespace tarvexo
