/*
 * Flattens the server's provider groups into one card list and converts table amounts to the
 * player's currency.
 */
#include "game/redeem/server/redeem_models.h"

#include "game/app/session/common_global.h"

namespace tarvexo {

void GiftCardModel::InitGiftCardList() {
    // Clearing first makes a repeated call replace the cards, not append to them.
    mGiftCardList.clear();
    if (!giftCardBaseList) return;
    for (const DiamondTypeCardData& group : *giftCardBaseList) {
        for (const Gifts& gift : group.gifts) {
            mGiftCardList.push_back({gift.id, gift.currency, group.provider, gift.credit, gift.amount});
        }
    }
}

double PayPalCardModel::LocalAmount(const RedeemVO& row) {
    // A rate of 1.5 and an amount of 10 give 15.
    return CommonGlobal::Instance().UseRate() * row.amount;
}

void PayPalCardModel::OnReadData() {
    payPalList = RedeemVOModel::Instance().GetList();
}

}  // namespace tarvexo
