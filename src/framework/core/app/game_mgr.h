// The way into the first logical scene, and out of the game.
#pragma once

#include "framework/core/app/base_mgr.h"

namespace tarvexo {

class GameMgr final : public BaseMgr<GameMgr> {
public:
    // At the first start.
    void InitialMain();
    // After a restart.
    void EnterMain();
    void RestartGame();
    void QuitGame();
};

}  // namespace tarvexo
