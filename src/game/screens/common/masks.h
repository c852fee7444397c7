// Three overlays without a flow of their own: the click mask, the flop card's holder and the watermark.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class CommonMaskUI;
class HolderUI;
class WaterMaskUI;

// Keeps every touch from the screens and the board while one of the reward layer's pages shows. Openings are not
// counted: the first close message removes it.
class CommonMaskUICtrl final : public ScreenCtrl<CommonMaskUI> {
public:
    CommonMaskUICtrl();
};

// An empty screen, open from the start of the game on, in which UICtrlMsg::Card shows the flop card.
class HolderUICtrl final : public ScreenCtrl<HolderUI> {
public:
    HolderUICtrl();

private:
    void AddListener() override;
    void OnCard();
};

// The player's invite code in a corner above every screen, so that a picture of the game tells support whose it is.
class WaterMaskUICtrl final : public ScreenCtrl<WaterMaskUI> {
public:
    WaterMaskUICtrl();
    void Init() override;

private:
    void AddListener() override;
};

}  // namespace tarvexo
