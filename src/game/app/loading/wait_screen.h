// Blocks input while the game waits for an answer. Its spinner only shows when the wait is noticeable, and it closes
// by itself if nobody does, so that a lost answer cannot lock the game.
#pragma once

#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class GameLoadingUI;

class GameLoadingUICtrl final : public ScreenCtrl<GameLoadingUI> {
public:
    GameLoadingUICtrl();
    void Init() override;

private:
    void AddListener() override;
};

}  // namespace tarvexo
