// The screen after a lost game. Opening it is what ends the game: it takes the board and its save away, counts the
// game for tasks and grants its experience.
#pragma once

#include "framework/core/app/base_model.h"
#include "framework/ui/screen/screen_ctrl.h"

namespace tarvexo {

class GameOverUI;

class GameOverModel final : public BaseModel {};

class GameOverUICtrl final : public ScreenCtrl<GameOverUI> {
public:
    GameOverUICtrl();
    void OpenUI(const Payload& args = {}) override;
    void CloseUI(const Payload& args = {}) override;

    // These three do nothing while a level-up's reward has yet to be presented.
    void OnHome();
    void OnPlay();
    void OnShare();

private:
    void AddListener() override;
    void FinishGame();
    void OpenDuePopups();
    void updataUI();
};

}  // namespace tarvexo
