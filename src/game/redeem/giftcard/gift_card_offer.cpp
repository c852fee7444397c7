#include "game/redeem/giftcard/gift_card_offer.h"

#include <string>

#include "framework/core/event/dispatchers.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/protocol/records/money_records.h"
#include "game/app/tables/card_tables.h"
#include "game/reward/cashcard/cash_card_offer.h"

namespace tarvexo {

void GiftCardOffer::Decide() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    if (prefs.CloseAWSActive() != CashCardOffer::kUndecided) return;
    const bool isOffered = NewModelVOStatic::isAmazonNewModelOpen == 1;
    prefs.SetCloseAWSActive(isOffered ? CashCardOffer::kActive : CashCardOffer::kNotOffered);
    if (!isOffered) prefs.SetAwsFirstRedeem(true);
}

bool GiftCardOffer::IsRunning() {
    Decide();
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    return !prefs.AwsFirstRedeem() && prefs.CloseAWSActive() == CashCardOffer::kActive;
}

void GiftCardOffer::OpenOfferOrList() {
    Decide();
    // The buttons ask the tables rather than the stored decision, so that switching the offer off in the tables
    // sends every player straight to the order list.
    const bool isOffered = NewModelVOStatic::isAmazonNewModelOpen == 1;
    if (isOffered && !PreferencesMgr::Instance().AwsFirstRedeem())
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PaypalByTimerUI_Open, std::string(SpecCoinType::kGiftCard));
    else
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::AWSRedeemMain_Open);
}

}  // namespace tarvexo
