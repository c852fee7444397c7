/*
 * Chooses on each press between the countdown offer, the redeem page and the panel for a locked
 * card, by the unlock flag in PreferencesMgr. OpenCashCard hands over to OpenCashCardWindow unless
 * the offer is running.
 */
#include "game/reward/cashcard/redeem_entry.h"

#include <string>

#include "framework/core/event/dispatchers.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/app/prefs/preferences_mgr.h"
#include "game/app/tables/card_tables.h"
#include "game/redeem/giftcard/gift_card_offer.h"
#include "game/reward/cashcard/cash_card_offer.h"
#include "game/reward/cashcard/gp_card_ctrl.h"
#include "game/reward/cashcard/pp_card_ctrl.h"
#include "game/reward/core/zq_global_ctrl.h"
#include "game/reward/overlay/pp_tips.h"
#include "game/reward/pages/zq_ui_tool_ctrl.h"

namespace tarvexo {

void RedeemEntry::UnlockCashCard() {
    if (!ZqGlobalCtrl::Instance().giftSwitch()) return;
    const auto needed = static_cast<float>(PpCardConditionVOModel::Instance().RequireVO(1).paypalAccount);
    // This only ever sets the flag, so a balance that falls later does not lock the page again.
    if (GpCardCtrl::Instance().CurReward() >= needed) PreferencesMgr::Instance().SetIsOpenRedeem(true);
}

void RedeemEntry::OpenCashCardWindow() {
    // Runs before the flag is read, so a balance that has just reached the requirement opens the
    // page on this press.
    UnlockCashCard();
    if (!PreferencesMgr::Instance().IsOpenRedeem()) return PPTips::Instance().Open();
    if (PPCardCtrl* cards = PPCardCtrl::TryInstance()) cards->SetStageEventSystem(false);
    ZqUIToolCtrl::Instance().OpenPpCardRedeem();
}

void RedeemEntry::OpenCashCard() {
    if (!CashCardOffer::IsRunning()) return OpenCashCardWindow();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PaypalByTimerUI_Open, std::string("PP"));
}

void RedeemEntry::OpenGiftCard() {
    GiftCardOffer::OpenOfferOrList();
}

}  // namespace tarvexo
