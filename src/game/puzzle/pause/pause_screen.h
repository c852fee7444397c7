// The pause dialog: sound and music switches, restart and quit. It keeps touches from the board but stops no timer.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class PauseUI;

class PauseModel final : public BaseModel {};

class PauseUICtrl final : public ScreenCtrl<PauseUI> {
public:
    PauseUICtrl();

    void OnRestart();
    // Ends the game without counting it.
    void OnQuit();
    void OnSupport();

private:
    void AddListener() override;
    void ClearGameData();
};

}  // namespace tarvexo
