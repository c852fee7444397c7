#include "game/reward/core/return_to_game.h"

#include "framework/core/event/dispatchers.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/tarvex_global.h"
#include "game/puzzle/world/game_play_world.h"

namespace tarvexo {

void ReturnToGame(std::optional<GameType> mode) {
    if (TarvexGlobal::Instance().BattleUI) return;
    UICtrlDispatcher& screens = UICtrlDispatcher::Instance();
    // The top bar also works over the event page, which would stay behind the game and keep the pointer off the board.
    screens.Dispatch(UICtrlMsg::Iphone12UI_Close);
    screens.Dispatch(UICtrlMsg_Logic::GameOverUI_Close);
    mode ? GamePlayWorld::StartGame(*mode) : GamePlayWorld::StartGame();
    screens.Dispatch(UICtrlMsg::BasicInfoUI_Close);
    screens.Dispatch(UICtrlMsg_Logic::MainUI_Close);
}

}  // namespace tarvexo
