/*
 * Holds the effects that the reward popups share. Both flights pass their range and callback on to
 * ShowRewardAni and differ in where they land, which they read from BattleDataMgr at the moment of
 * the call.
 */
#include "game/reward/popups/reward_popup.h"

#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/session/common_global.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/reward/overlay/pp_tips.h"

namespace tarvexo {
namespace {

constexpr const char* kArrivalSound = "GetDiamond";

}  // namespace

void RewardPopup::Greet() {
    PPTips::Instance().SetEffects();
    CommonGlobal::Instance().DestroyLihe();
}

void RewardPopup::CloseSlotShow() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg_Logic::SlotUI_Close);
}

// The cash-card popups store the reward before calling this, so `from` is the balance read ahead
// of the increase, not the current one.
void RewardPopup::FlyCash(float from, float to, Action onLanded) {
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    CommonGlobal::Instance().ShowRewardAni(RewardType::cash, from, to, battle.paypalPos, battle.paypalText,
                                           battle.paypalObject, kArrivalSound, std::move(onLanded));
}

void RewardPopup::FlyToDiamondCounter(RewardType type, double from, double to, Action onLanded) {
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    CommonGlobal::Instance().ShowRewardAni(type, from, to, battle.diamondPos, battle.battleText, battle.diamondObject,
                                           kArrivalSound, std::move(onLanded));
}

void RewardPopup::ShowNetworkTip() {
    CommonGlobal::Instance().ShowTips(kNetworkTip);
}

}  // namespace tarvexo
