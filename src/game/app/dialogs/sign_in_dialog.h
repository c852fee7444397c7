// Offers the host's two account sign-ins, and closes when one succeeds.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class LoginUI;

class LoginUICtrl final : public ScreenCtrl<LoginUI> {
public:
    LoginUICtrl();
    void Init() override;

private:
    void AddListener() override;
};

}  // namespace tarvexo
