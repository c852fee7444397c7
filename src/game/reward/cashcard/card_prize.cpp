/*
 * Routes a prize that is already on show to the engine that owns its card; that engine records the
 * pending credit in the caller's set.
 */
#include "game/reward/cashcard/card_prize.h"

#include "game/app/session/reward_records.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/reward/cashcard/gp_card_ctrl.h"

namespace tarvexo {

void ReserveCardPrize(RewardType card, float dollars, ReservedChanges& into) {
    if (card == RewardType::aws) {
        AwsCardCtrl::Instance().ReserveReward(dollars, into);
    } else {
        GpCardCtrl::Instance().ReserveReward(dollars, into);
    }
}

}  // namespace tarvexo
