#include "game/puzzle/battle/counter_fly_in.h"

#include <utility>

#include "game/app/session/common_global.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/popups/reward_popup.h"

namespace tarvexo {

void CounterFlyIn::Diamonds(int amount, Action onArrival) {
    const double balance = CommonGlobal::Instance().Diamonds();
    RewardPopup::FlyToDiamondCounter(RewardType::diamond, balance, balance + amount, std::move(onArrival));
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
