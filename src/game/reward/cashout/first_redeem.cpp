/*
 * Sends each question about the offer to the current card's balance, address or done mark, and
 * keeps no state of its own. The kind of card is looked up anew in AwsCardCtrl at each call, so
 * its type must be set first. The target, the length and the start of the clock are the same for
 * both cards.
 */
#include "game/reward/cashout/first_redeem.h"

#include "game/app/prefs/preferences_mgr.h"
#include "game/app/session/common_global.h"
#include "game/app/tables/card_tables.h"
#include "game/redeem/giftcard/aws_card_ctrl.h"
#include "game/reward/core/countdown.h"

namespace tarvexo {

bool FirstRedeemOffer::IsForGiftCard() {
    return AwsCardCtrl::Instance().IsGiftCardKind();
}

float FirstRedeemOffer::Balance() {
    const CommonGlobal& global = CommonGlobal::Instance();
    return IsForGiftCard() ? global.AWS() : static_cast<float>(global.PP());
}

const std::string& FirstRedeemOffer::Email() {
    const PreferencesMgr& prefs = PreferencesMgr::Instance();
    return IsForGiftCard() ? prefs.AwsEmail() : prefs.Email();
}

void FirstRedeemOffer::SetEmail(const std::string& email) {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    IsForGiftCard() ? prefs.SetAwsEmail(email) : prefs.SetEmail(email);
}

int FirstRedeemOffer::Target() {
    return NewModelVOStatic::newModelNeedAccount;
}

int FirstRedeemOffer::WholeDays() {
    // A part of a day is dropped: 200000 seconds give 2 days.
    return NewModelVOStatic::newModelTime / Seconds::kPerDay;
}

double FirstRedeemOffer::End() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // Zero stands for a clock that has not started. The start is stored once, so reopening the
    // window does not prolong the offer.
    if (prefs.FirstLoginTime() == 0) prefs.SetFirstLoginTime(static_cast<int>(Countdown::Now()));
    return static_cast<double>(prefs.FirstLoginTime()) + NewModelVOStatic::newModelTime;
}

void FirstRedeemOffer::Finish() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    IsForGiftCard() ? prefs.SetAwsFirstRedeem(true) : prefs.SetFirstRedeem(true);
}

}  // namespace tarvexo
