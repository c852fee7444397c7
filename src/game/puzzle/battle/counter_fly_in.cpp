/*
 * Starts the animations that count a battle counter up from its present balance to that balance
 * plus the reward. The balance is read at the moment of the call, so it must not include the
 * amount yet, or the count would start too high. The caller's action is passed on to run at
 * arrival.
 */
#include "game/puzzle/battle/counter_fly_in.h"

#include <utility>

#include "game/app/session/common_global.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/popups/reward_popup.h"

namespace tarvexo {

// A balance of 100 and an amount of 20 count from 100 to 120.
void CounterFlyIn::Diamonds(int amount, Action onArrival) {
    CommonGlobal& global = CommonGlobal::Instance();
    const BattleDataMgr& battle = BattleDataMgr::Instance();
    // With the gift switch on that counter shows the gift card, where a count of diamonds would read as dollars.
    const Handle<Label> counter = global.GiftSwitch() ? Handle<Label>() : battle.battleText;
    global.ShowRewardAni(RewardType::diamond, global.Diamonds(), global.Diamonds() + amount, battle.diamondPos, counter,
                         battle.diamondObject, "GetDiamond", std::move(onArrival));
}

void CounterFlyIn::GiftCard(float amount, Action onArrival) {
    const float balance = CommonGlobal::Instance().AWS();
    RewardPopup::FlyToDiamondCounter(RewardType::aws, balance, balance + amount, std::move(onArrival));
}

void CounterFlyIn::CashCard(float amount, Action onArrival) {
    const float balance = GpCardCtrl::Instance().CurReward();
    RewardPopup::FlyCash(balance, balance + amount, std::move(onArrival));
}

}  // namespace tarvexo
