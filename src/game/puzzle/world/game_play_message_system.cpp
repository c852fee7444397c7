/*
 * Connects messages from the control dispatcher to the prop system and the world, and sends the
 * combo message the other way. The listeners are set up in Init, when all systems exist.
 */
#include "game/puzzle/world/game_play_message_system.h"

#include "framework/core/event/dispatchers.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/puzzle/world/board_systems.h"

namespace tarvexo {

void GamePlayMessageSystem::Init() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    PropSystem& props = Systems().propSystem;
    // These adapters unpack the payload, so the sender must have put in the type that is read
    // here. The captured reference holds because both systems live in the same BoardSystems.
    const auto decompose = [&props](const Payload& icon) { props.DecomposeBlock(icon.Get<int>()); };
    const auto shock = [&props](const Payload& icon) { props.ElectricShockProp(icon.Get<int>()); };
    const auto absorb = [&props](const Payload& request) { props.SameColorAbsorb(request.Get<AbsorbRequest>()); };
    Listen(ctrl, GamePlayMsg::UseDecomposeProp, {&props, decompose});
    Listen(ctrl, GamePlayMsg::UseElectricShockProp, {&props, shock});
    Listen(ctrl, GamePlayMsg::UseSameColorAbsorbProp, {&props, absorb});
    Listen(ctrl, GamePlayMsg::RenewalGamePlay, {&world, &GamePlayWorld::Revive});
    Listen(ctrl, GamePlayMsg::ReStartGame, {&world, &GamePlayWorld::Restart});
}

void GamePlayMessageSystem::OnRefreshPopCombo() const {
    CtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::BattleUI_RefreshPopCombo);
}

}  // namespace tarvexo
