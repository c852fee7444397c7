// The player's invitation code and link, to copy or share, and what the invited friends have earned the player.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class InviteUI;

class InviteUICtrl final : public ScreenCtrl<InviteUI> {
public:
    InviteUICtrl();
    void Init() override;

    void OnCopyCode();
    void OnCopyLink();
    void OnInviteShareClick();
    void OnActivationInviteCode();
    void OnWakeUpClick();
};

}  // namespace tarvexo
