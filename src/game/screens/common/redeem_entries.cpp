/*
 * Picks the page for a tap from the state of the offers and from a saved unlock flag. OpenPPTip
 * writes that flag and ShowGpCardWindow reads it straight afterwards.
 */
#include "game/screens/common/redeem_entries.h"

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
namespace {

constexpr int kFirstCondition = 1;

void OpenCountdown(const char* card) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::PaypalByTimerUI_Open, card);
}

bool HasReachedCashThreshold() {
    // The threshold is that of condition 1, and reaching it exactly is enough: with 200, a balance
    // of 200 passes and 199.99 does not.
    const PpCardConditionVO& condition = PpCardConditionVOModel::Instance().RequireVO(kFirstCondition);
    return GpCardCtrl::Instance().CurReward() >= static_cast<float>(condition.paypalAccount);
}

}  // namespace

void RedeemEntries::ShowAwsRedeem() {
    GiftCardOffer::OpenOfferOrList();
}

void RedeemEntries::CashEvent() {
    CashCardOffer::IsRunning() ? OpenCountdown("PP") : ShowGpCardWindow();
}

void RedeemEntries::OpenPPTip() {
    // The gift switch only guards the unlocking. A flag saved earlier still opens the redeem page
    // while the switch is off.
    if (ZqGlobalCtrl::Instance().giftSwitch() && HasReachedCashThreshold())
        PreferencesMgr::Instance().SetIsOpenRedeem(true);
}

void RedeemEntries::ShowGpCardWindow() {
    // Has to run before the flag is read, or the tap that first finds the balance high enough
    // would still get the panel.
    OpenPPTip();
    if (!PreferencesMgr::Instance().IsOpenRedeem()) return PPTips::Instance().Open();
    if (PPCardCtrl* cashCards = PPCardCtrl::TryInstance()) cashCards->SetStageEventSystem(false);
    ZqUIToolCtrl::Instance().OpenPpCardRedeem();
}

}  // namespace tarvexo
